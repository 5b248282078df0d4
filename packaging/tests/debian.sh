#!/usr/bin/env bash
# The Debian source package (debian/) builds with `dpkg-buildpackage -us -uc`
# from a copy of the sources, and lintian reports no error and no warning
# about the source package or the binary one. The binary package depends on
# what dpkg-shlibdeps found, on the fonts and on Qt's translations, holds the
# same files as the CPack package, and its program is hardened.
# Usage: debian.sh SOURCE_DIR SCRATCH_DIR VERSION
set -uo pipefail
src=$1 out=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
for tool in dpkg-buildpackage dh lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (Debian: dpkg-dev, debhelper, lintian)"; exit 1; }
done
rm -rf "$out"; mkdir -p "$out"
tree=$out/involute-$version
bash "$here/copy-source.sh" "$src" "$tree" || exit
# The build's date is the changelog's, as dpkg-buildpackage sets it.
unset SOURCE_DATE_EPOCH
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=4" dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1 ||
  { echo "FAIL: dpkg-buildpackage -us -uc:"; tail -40 "$out/build.log"; exit 1; }

arch=$(dpkg --print-architecture)
changes=$out/involute_${version}_$arch.changes deb=$out/involute_${version}_$arch.deb
[ -f "$changes" ] && [ -f "$deb" ] || { echo "FAIL: no $changes or $deb"; ls "$out"; exit 1; }
fail=0
depends=$(dpkg-deb -f "$deb" Depends)
for want in 'libqt6widgets6 \(>= [0-9.]+\)' 'libc6 \(>= [0-9.]+\)' fonts-liberation fonts-dejavu-core \
  qt6-translations-l10n; do
  grep -qE "(^|, )$want(,|$)" <<<"$depends" || { echo "FAIL: Depends '$depends' lacks /$want/"; fail=1; }
done
expected=$(LC_ALL=C sort "$here/package-files.txt")
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  echo "FAIL: file list differs (< the CPack package's, > this one's):"
  diff <(echo "$expected") <(echo "$actual"); fail=1
fi
mkdir -p "$out/x" && dpkg-deb -x "$deb" "$out/x"
bash "$here/check-hardened.sh" "$out/x/usr/bin/involute" "$tree/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)" || fail=1

# Lintian on the .changes: the source package and every binary one.
bash "$here/lintian.sh" "$changes" "$out/lintian.txt" || fail=1

[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
