#!/usr/bin/env bash
# CPack builds the Debian package; its control fields, its file list and
# lintian's verdict are checked. Lintian must report no error and no warning
# (what it still says at the info level is explained in docs/packaging.md).
# Usage: deb.sh BUILD_DIR SCRATCH_DIR VERSION
set -uo pipefail
build=$1 out=$2 version=$3
for tool in cpack dpkg-deb lintian file; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (Debian: dpkg-dev, lintian, file)"; exit 1; }
done
rm -rf "$out"; mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { echo "FAIL: cpack"; cat "$out/cpack.log"; exit 1; }
arch=$(dpkg --print-architecture)
deb=$out/involute_${version}_${arch}.deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; ls "$out"; exit 1; }

fail=0
field() { dpkg-deb -f "$deb" "$1"; }
check() {  # check NAME VALUE EXTENDED-REGEX
  grep -qE "$3" <<<"$2" || { echo "FAIL: $1 is '$2', expected /$3/"; fail=1; }
}
check Package "$(field Package)" '^involute$'
check Version "$(field Version)" "^${version//./\\.}$"
check Architecture "$(field Architecture)" "^$arch$"
check Section "$(field Section)" '^math$'
check Priority "$(field Priority)" '^optional$'
check Maintainer "$(field Maintainer)" '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$'
check Description "$(field Description | head -1)" '^calculator of the involute function and its inverse$'
# The long description says what the source package's does, word for word,
# with the solver README names.
control=$(dirname "$0")/../../debian/control
from_control=$(sed -n '/^Package: involute$/,/^$/p' "$control" | sed -n '/^Description:/,/^[^ ]/p' |
  grep -v '^[A-Z][A-Za-z-]*: ' | sed 's/^ //')
from_deb=$(field Description | tail -n +2 | sed 's/^ //')
[ "$from_deb" = "$from_control" ] ||
  { echo "FAIL: the long description differs from debian/control's:"; diff <(echo "$from_control") <(echo "$from_deb"); fail=1; }
check Description "$from_deb" 'found by a Halley iteration'
# Worked out by dpkg-shlibdeps: versioned entries for the libraries the
# program links, Qt's Widgets and the C library among them.
depends=$(field Depends)
check Depends "$depends" '(^|, )libqt6widgets6 \(>= [0-9.]+\)'
check Depends "$depends" '(^|, )libqt6gui6 \(>= [0-9.]+\)'
check Depends "$depends" '(^|, )libc6 \(>= [0-9.]+\)'
# Data the program needs and does not link: the fonts "Arial" and
# "MS Sans Serif" map to, and Qt's own Russian texts.
check Depends "$depends" '(^|, )fonts-liberation(,|$)'
check Depends "$depends" '(^|, )fonts-dejavu-core(,|$)'
check Depends "$depends" '(^|, )qt6-translations-l10n(,|$)'
check Recommends "$(field Recommends)" '^$'

# The file list, exactly (package-files.txt, the same for the source
# package's): nothing missing and nothing stray (no tests, headers or static
# libraries).
expected=$(LC_ALL=C sort "$(dirname "$0")/package-files.txt")
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  echo "FAIL: file list differs (< expected, > in the package):"
  diff <(echo "$expected") <(echo "$actual"); fail=1
fi
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ && $2 != "root/root" {bad=1} END {exit bad}' ||
  { echo "FAIL: files not owned by root/root"; fail=1; }

mkdir -p "$out/x" && dpkg-deb -x "$deb" "$out/x"
check "usr/bin/involute" "$(file -b "$out/x/usr/bin/involute")" 'ELF 64-bit.*, stripped$'
bash "$(dirname "$0")/check-hardened.sh" "$out/x/usr/bin/involute" "$build" || fail=1
# Every time stamp in the package is the source's date, not the build's.
epoch=$("$(dirname "$0")/../source-date-epoch.sh")
stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M')
TZ=UTC dpkg-deb -c "$deb" | awk -v s="$stamp" '$4 " " $5 != s {print; bad=1} END {exit bad}' ||
  { echo "FAIL: files in the package not dated $stamp (the last commit)"; fail=1; }

bash "$(dirname "$0")/lintian.sh" "$deb" "$out/lintian.txt" || fail=1

[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
