#!/usr/bin/env bash
# A build of one commit gives the same Debian package, byte for byte, as the
# build under test: that build's package, as packaging.deb packed it with
# cpack (in PACKAGES_DIR), against the sources copied elsewhere with other
# file times, built as ./run builds (the preset app, in build/app), packed
# with cpack as the README says and installed with `cmake --install`. Both
# are dated by the commit (SOURCE_DATE_EPOCH, as dpkg-buildpackage dates by
# the changelog); the build folders' names do not reach the program
# (cmake/debian-buildflags.cmake). When the packages differ, the files that
# differ are named.
# Usage: reproducible.sh SOURCE_DIR BUILD_DIR PACKAGES_DIR SCRATCH_DIR VERSION
set -uo pipefail
src=$1 build=$2 packages=$3 out=$4 version=$5
here=$(cd "$(dirname "$0")" && pwd)
for tool in git cmake ninja cpack dpkg-deb dpkg-buildflags; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done
# The build under test must be built as packages are (the presets release and
# app): Debian's flags, RelWithDebInfo.
cache=$build/CMakeCache.txt
grep -q '^CMAKE_TOOLCHAIN_FILE:.*/cmake/debian-buildflags\.cmake$' "$cache" &&
  grep -q '^CMAKE_BUILD_TYPE:[A-Z]*=RelWithDebInfo$' "$cache" ||
  { echo "SKIP: $build is not built as the packages are (the presets release and app)"; exit 77; }
rm -rf "$out"; mkdir -p "$out"
SOURCE_DATE_EPOCH=$("$src/packaging/source-date-epoch.sh") || { echo "FAIL: no source date"; exit 1; }
export SOURCE_DATE_EPOCH

name=involute_${version}_$(dpkg --print-architecture).deb
mkdir -p "$out/a/deb"
cp "$packages/$name" "$out/a/deb/" || { echo "FAIL: packaging.deb left no $name in $packages"; exit 1; }

tree=$out/b/involute
bash "$here/copy-source.sh" "$src" "$tree" || exit
# The copy's files are dated long ago, as an old checkout's are.
find "$tree" -exec touch -h -d '2001-02-03 04:05:06' {} +
(
  cd "$tree" && . packaging/buildflags.sh && cmake --preset app && cmake --build --preset app -j 4 &&
    cpack --config build/app/CPackConfig.cmake -G DEB -B "$out/b/deb" &&
    cmake --install build/app --prefix "$out/b/prefix" &&
    test -f "$out/b/prefix/share/man/man1/involute.1.gz"
) >"$out/b.log" 2>&1
rc=$?
[ $rc -eq 0 ] || { echo "FAIL: the build of the copy (exit $rc):"; tail -30 "$out/b.log"; exit 1; }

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
