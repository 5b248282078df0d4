#!/usr/bin/env bash
# Two builds of one commit give the same Debian package, byte for byte: the
# sources copied twice, to two places and with different file times, one
# built as ./test builds (packaging/buildflags.sh), the other as ./run builds
# (the presets app), each packed with cpack as the README says, both in
# build/app: the build folder's name is in the program's build ID. The second
# is also installed with `cmake --install`, as the README says. When the
# packages differ, the files that differ are named.
# Usage: reproducible.sh SOURCE_DIR SCRATCH_DIR VERSION
set -uo pipefail
src=$1 out=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
for tool in git cmake ninja cpack dpkg-deb dpkg-buildflags; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done
rm -rf "$out"; mkdir -p "$out"
# Each build finds its date itself, as ./test's and cpack's do.
unset SOURCE_DATE_EPOCH

# build NAME: copies, configures, builds and packs in $out/NAME.
build() {
  local tree=$out/$1/involute
  bash "$here/copy-source.sh" "$src" "$tree" || return
  # The second copy's files are dated long ago, as an old checkout's are.
  [ "$1" = b ] && find "$tree" -exec touch -h -d '2001-02-03 04:05:06' {} +
  if [ "$1" = a ]; then
    (
      cd "$tree" && . packaging/buildflags.sh &&
        cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DINVOLUTE_GUI=ON -DINVOLUTE_BENCH=OFF -DBUILD_TESTING=OFF "${INVOLUTE_BUILDFLAGS[@]}" &&
        cmake --build build/app -j 4 &&
        cpack --config build/app/CPackConfig.cmake -G DEB -B "$out/$1/deb"
    ) >"$out/$1.log" 2>&1
  else
    (
      cd "$tree" && . packaging/buildflags.sh && cmake --preset app && cmake --build --preset app -j 4 &&
        cpack --config build/app/CPackConfig.cmake -G DEB -B "$out/$1/deb" &&
        cmake --install build/app --prefix "$out/$1/prefix" &&
        test -f "$out/$1/prefix/share/man/man1/involute.1.gz"
    ) >"$out/$1.log" 2>&1
  fi
}
build a & a=$!
build b & b=$!
wait $a; rc_a=$?
wait $b; rc_b=$?
for x in a b; do
  rc=rc_$x
  [ ${!rc} -eq 77 ] && { cat "$out/$x.log"; exit 77; }
  [ ${!rc} -eq 0 ] || { echo "FAIL: build $x (exit ${!rc}):"; tail -30 "$out/$x.log"; exit 1; }
done

name=involute_${version}_$(dpkg --print-architecture).deb
if cmp "$out/a/deb/$name" "$out/b/deb/$name"; then
  echo "Both builds give $name, $(stat -c %s "$out/a/deb/$name") bytes, sha256 $(sha256sum <"$out/a/deb/$name" | cut -c1-16)…"
  echo "1 passed, 0 failed"; exit 0
fi
echo "FAIL: the two builds' packages differ; what differs inside:"
for x in a b; do dpkg-deb -R "$out/$x/deb/$name" "$out/$x/unpacked"; done
diff -r "$out/a/unpacked" "$out/b/unpacked" | head -20
for x in a b; do TZ=UTC dpkg-deb -c "$out/$x/deb/$name" >"$out/$x/list"; done
diff "$out/a/list" "$out/b/list" | head -20
echo "0 passed, 1 failed"; exit 1
