#!/usr/bin/env bash
# Proves both Debian packages on clean systems, by hand (not part of ./test):
#
#  1. a throwaway Debian 12 root (debootstrap --variant=minbase bookworm);
#  2. in a copy of it, the source package (debian/) built with
#     `dpkg-buildpackage -us -uc`, its build dependencies from the mirror
#     (`apt-get build-dep`), so that Build-Depends is shown to be enough;
#  3. in a fresh copy, the CPack package installed with `apt-get install`
#     as a user would, recommended packages included;
#  4. in another fresh copy, the package of step 2 installed with
#     `--no-install-recommends`, so that Depends alone is shown to be enough;
#     there, autopkgtest runs the package's own test (debian/tests).
# In 3 and 4 the installed program is started under an Xvfb on a free display
# (-displayfd): the rows of debian/tests/window.cases typed into it must read
# back as the table says ("1" gives "64.87"; debian/tests/window), and
# "20" typed must draw the window exactly as docs/screenshots/main-20-96.png
# shows it (packaging/check-rendered.sh).
#
# Usage, as root:  packaging/try-in-debootstrap.sh [PACKAGE.deb]
# Without an argument the CPack package is made from build/release (built by
# ./test). Needs debootstrap and Debian's mirror (MIRROR, default
# http://deb.debian.org/debian). KEEP=1 keeps the roots. Prints "RESULT: ..."
# lines and exits 0 when every step passed.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD

mirror=${MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "Run as root: debootstrap and chroot need it." >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: apt-get install debootstrap" >&2; exit 1; }
reference=docs/screenshots/main-20-96.png

deb=${1:-}
if [ -z "$deb" ]; then
  [ -f build/release/CPackConfig.cmake ] || { echo "No build/release: run ./test first, or name a .deb." >&2; exit 1; }
  cmake --build build/release -j "$(nproc)" >/dev/null
  rm -rf build/release/deb
  cpack --config build/release/CPackConfig.cmake -G DEB -B build/release/deb >/dev/null
  deb=$(ls build/release/deb/involute_*.deb)
fi
deb=$(readlink -f "$deb")
version=$(dpkg-deb -f "$deb" Version)
echo "CPack package: $deb"

work=$(mktemp -d /tmp/involute-try.XXXXXX)
chmod 755 "$work"  # apt's _apt user must reach the lists and the cache
roots=()
cleanup() {
  local r
  for r in "${roots[@]}"; do
    umount -l "$r/dev/pts" 2>/dev/null || true
    umount -l "$r/proc" 2>/dev/null || true
  done
  [ "${KEEP:-0}" = 1 ] && echo "Kept the roots in $work" || rm -rf --one-file-system "$work"
}
trap cleanup EXIT
start=$SECONDS
step() { echo "[$((SECONDS - start)) s] $*"; }

step "debootstrap bookworm ..."
debootstrap --variant=minbase bookworm "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log"; echo "debootstrap failed" >&2; exit 1; }
# The suites a Debian 12 system has: its updates as well.
cat >"$work/base/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
cp /etc/resolv.conf "$work/base/etc/resolv.conf" 2>/dev/null || true

# make_root NAME: a fresh copy of the base root, with /proc and /dev/pts.
make_root() {
  local r=$work/$1
  cp -a "$work/base" "$r"
  roots+=("$r")
  mount -t proc proc "$r/proc"
  mkdir -p "$r/dev/pts" && mount -t devpts devpts "$r/dev/pts" 2>/dev/null || true
}
# in_root NAME COMMAND...: runs COMMAND in that root, with a clean environment.
in_root() {
  local r=$work/$1
  shift
  chroot "$r" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
apt_q() { local r=$1; shift; in_root "$r" apt-get -y -q "$@" >"$work/$r-apt.log" 2>&1 ||
  { tail -20 "$work/$r-apt.log"; echo "apt-get $* failed in $r" >&2; exit 1; }; }

# --- 2. the source package --------------------------------------------------
make_root build
tree=/tmp/src/involute-$version
bash packaging/tests/copy-source.sh "$src" "$work/build$tree"
step "apt-get build-dep (Build-Depends of debian/control) ..."
apt_q build update
apt_q build install --no-install-recommends build-essential
in_root build sh -c "cd $tree && apt-get build-dep -y -q ./" >"$work/build-dep.log" 2>&1 ||
  { tail -20 "$work/build-dep.log"; echo "apt-get build-dep failed" >&2; exit 1; }
step "dpkg-buildpackage -us -uc ..."
if in_root build sh -c "cd $tree && dpkg-buildpackage -us -uc" >"$work/dpkg-buildpackage.log" 2>&1; then
  echo "RESULT: the source package builds in a clean root: $(cd "$work/build/tmp/src" && ls ./*.dsc ./*.deb | tr '\n' ' ')"
else
  tail -30 "$work/dpkg-buildpackage.log"; echo "RESULT: dpkg-buildpackage failed in the clean root"; exit 1
fi
dh_deb=$work/build/tmp/src/involute_${version}_$(dpkg --print-architecture).deb

# try NAME PACKAGE [APT_OPTION...]: installs PACKAGE in a fresh root and
# checks the window it shows; $work/NAME-autopkgtest decides whether the
# package's autopkgtest runs there too.
try() {
  local name=$1 package=$2
  shift 2
  make_root "$name"
  cp "$package" "$work/$name/tmp/involute.deb"
  mkdir -p "$work/$name/tmp/check/packaging" "$work/$name/tmp/check/scripts"
  cp packaging/check-rendered.sh "$work/$name/tmp/check/packaging/"
  cp scripts/test-fontconfig.sh "$work/$name/tmp/check/scripts/"
  cp "$reference" "$work/$name/tmp/check/"
  cp -r debian "$work/$name/tmp/check/"
  step "$name: apt-get install $* ./$(basename "$package") ..."
  apt_q "$name" update
  apt_q "$name" install "$@" /tmp/involute.deb
  in_root "$name" dpkg -s involute | grep -E '^(Version|Depends):'
  echo "  $(in_root "$name" dpkg-query -W | wc -l) packages installed; fonts:" \
    "$(in_root "$name" sh -c 'ls /usr/share/fonts/truetype 2>/dev/null' | tr '\n' ' ')"
  # The tools of the checks, none of their recommended packages.
  apt_q "$name" install --no-install-recommends xvfb x11-utils xdotool xclip imagemagick
  step "$name: the window ..."
  in_root "$name" sh /tmp/check/debian/tests/window || { echo "RESULT: $name: typing into the window failed"; exit 1; }
  in_root "$name" env KEEP_SHOT=/tmp/rendered.png bash /tmp/check/packaging/check-rendered.sh \
    "/tmp/check/$(basename "$reference")" ||
    { cp "$work/$name/tmp/rendered.png" "$work/$name-rendered.png" 2>/dev/null || true
      echo "RESULT: $name: the window does not show what it must (its picture: $work/$name-rendered.png; KEEP=1 keeps it)"; exit 1; }
  echo "RESULT: $name: the installed program shows its window, computes what is typed and draws it as it must."
}

# --- 3. the CPack package, as a user installs it ----------------------------
try cpack "$deb"

# --- 4. the source package's, without recommended packages; autopkgtest -----
try no-recommends "$dh_deb" --no-install-recommends
step "no-recommends: autopkgtest ..."
apt_q no-recommends install --no-install-recommends autopkgtest
cp -r "$work/build/tmp/src" "$work/no-recommends/tmp/"
if in_root no-recommends autopkgtest "/tmp/src/$(basename "$dh_deb")" "$tree" -- null \
  >"$work/autopkgtest.log" 2>&1; then
  grep -E '^ok:' "$work/autopkgtest.log" || true
  echo "RESULT: autopkgtest passes the installed package: $(grep -m1 -E '^window +PASS' "$work/autopkgtest.log")"
else
  tail -30 "$work/autopkgtest.log"; echo "RESULT: autopkgtest failed"; exit 1
fi
step "done"
