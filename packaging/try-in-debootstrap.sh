#!/usr/bin/env bash
# Proves the Debian package on a clean system, by hand (not part of ./test):
# makes a throwaway Debian 12 root with debootstrap, installs the package in
# it with apt-get (dependencies from Debian's mirror), starts the installed
# program under Xvfb and checks that its main window is shown.
#
# Usage, as root:  packaging/try-in-debootstrap.sh [PACKAGE.deb]
# Without an argument the package is made with cpack from build/release
# (built by ./run or ./test). Needs debootstrap and the network to reach the
# mirror (MIRROR, default http://deb.debian.org/debian). KEEP=1 keeps the root.
set -euo pipefail
cd "$(dirname "$0")/.."

mirror=${MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "Run as root: debootstrap and chroot need it." >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: apt-get install debootstrap" >&2; exit 1; }

deb=${1:-}
if [ -z "$deb" ]; then
  [ -f build/release/CPackConfig.cmake ] || { echo "No build/release: run ./test first, or name a .deb." >&2; exit 1; }
  cmake --build build/release -j "$(nproc)" >/dev/null
  rm -rf build/release/deb
  cpack --config build/release/CPackConfig.cmake -G DEB -B build/release/deb >/dev/null
  deb=$(ls build/release/deb/involute_*.deb)
fi
deb=$(readlink -f "$deb")
echo "Package: $deb"

root=$(mktemp -d /tmp/involute-bookworm.XXXXXX)
chmod 755 "$root"  # apt's _apt user must reach the lists and the cache
cleanup() {
  umount -l "$root/proc" 2>/dev/null || true
  umount -l "$root/dev/pts" 2>/dev/null || true
  [ "${KEEP:-0}" = 1 ] && echo "Kept the root at $root" || rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "debootstrap bookworm into $root ..."
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -20 "$root.log"; echo "debootstrap failed (log: $root.log)" >&2; exit 1; }
rm -f "$root.log"
mount -t proc proc "$root/proc"
mkdir -p "$root/dev/pts" && mount -t devpts devpts "$root/dev/pts" 2>/dev/null || true
cp "$deb" "$root/tmp/"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }

echo "apt-get install ./$(basename "$deb") ..."
in_root apt-get update -qq
in_root apt-get install -y -q "/tmp/$(basename "$deb")" | tail -3
in_root dpkg -s involute | grep -E '^(Status|Version|Depends):'

echo "Starting the installed program under Xvfb ..."
in_root apt-get install -y -q --no-install-recommends xvfb x11-utils | tail -1
in_root bash -c '
  Xvfb :42 -screen 0 1024x768x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
  xvfb=$!
  for i in $(seq 50); do xdpyinfo -display :42 >/dev/null 2>&1 && break; sleep 0.2; done
  DISPLAY=:42 /usr/bin/involute >/tmp/involute.log 2>&1 &
  app=$!
  shown=
  for i in $(seq 100); do  # up to 20 s for the window to be mapped
    id=$(DISPLAY=:42 xwininfo -root -tree | awk "/\"Инволюта\"/ {print \$1; exit}")
    if [ -n "$id" ] && DISPLAY=:42 xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
      shown=1; break
    fi
    sleep 0.2
  done
  DISPLAY=:42 xwininfo -root -tree | grep -F "\"Инволюта\"" || true
  [ -n "$id" ] && DISPLAY=:42 xwininfo -id "$id" | grep -E "Map State|Width|Height"
  kill $app 2>/dev/null; wait $app 2>/dev/null
  kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null
  if [ -n "$shown" ]; then echo "RESULT: the installed program shows its window \"Инволюта\"."; else
    echo "RESULT: no window appeared; the program said:"; cat /tmp/involute.log; exit 1; fi
'
