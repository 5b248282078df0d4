#!/usr/bin/env bash
# Checks the Windows artefacts as scripts/build-windows.sh makes them, and that
# a second build, from a copy of the sources at another path with other file
# times, gives the same bytes:
#
#   packaging/windows/test-artefacts.sh [--built] BUILD_DIR
#
# 1. involute.exe's PE header: no link time stamp, Windows 6.1 (7) as the
#    oldest system and subsystem version; a GUI program for x86-64; and no
#    path of the source or build folder in the file.
# 2. The ZIP: involute.exe (mode 755) and LICENSE.txt (LICENSE with CR LF
#    line ends), dated by SOURCE_DATE_EPOCH (the last commit's time unless
#    set).
# 3. BUILD_DIR made once more (incremental) and a copy of the sources built in
#    a scratch folder, both with the same SOURCE_DATE_EPOCH: involute.exe, the
#    installer and the ZIP are byte-identical; what differs is named.
#
# --built: BUILD_DIR's artefacts are taken as build-windows.sh made them
# already (./test: with the tests, which the Windows tests then run), not made
# once more.
#
# Exits non-zero, saying what is wrong, on any failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/scripts/lib.sh"
built=0
[ "${1:-}" = --built ] && { built=1; shift; }
[ $# -eq 1 ] || { usage "$0"; exit 2; }
fail() { echo "FAIL: $*" >&2; exit 1; }
objdump=x86_64-w64-mingw32-objdump

: "${SOURCE_DATE_EPOCH:=$("$root/packaging/source-date-epoch.sh")}"
export SOURCE_DATE_EPOCH
work=$(mktemp -d "${TMPDIR:-/tmp}/involute-artefacts.XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ $built = 0 ]; then
  "$root/scripts/build-windows.sh" "$1" >"$work/a.log" 2>&1 ||
    { cat "$work/a.log" >&2; fail "scripts/build-windows.sh $1 failed"; }
fi
build=$(cd "$1" && pwd)
version=$(sed -n 's/^project(involute VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
artefacts=(involute.exe "involute-$version-win64.exe" "involute-$version-win64.zip")
for f in "${artefacts[@]}"; do [ -f "$build/$f" ] || fail "no $f in $build"; done

echo "== the PE header of involute.exe"
"$objdump" -p "$build/involute.exe" >"$work/header"
field() { sed -n "s|^$1[[:space:]]\\+||p" "$work/header"; }
grep -q 'file format pei-x86-64' "$work/header" || fail "not a 64-bit PE file"
[ "$(field 'Time/Date')" = "Thu Jan  1 00:00:00 1970" ] || fail "a link time stamp: $(field 'Time/Date')"
for v in MajorOSystemVersion:6 MinorOSystemVersion:1 MajorSubsystemVersion:6 MinorSubsystemVersion:1; do
  [ "$(field "${v%:*}")" = "${v#*:}" ] || fail "${v%:*} is $(field "${v%:*}"), not ${v#*:}"
done
[ "$(field Subsystem)" = "00000002	(Windows GUI)" ] || fail "Subsystem is $(field Subsystem)"
# Nothing in it names where it was built (a debug path, a __FILE__).
if grep -qaF "$root" "$build/involute.exe" || grep -qaF "$build" "$build/involute.exe"; then
  fail "involute.exe names the source or build folder"
fi
echo "no time stamp; OS and subsystem version 6.1; Windows GUI; no build paths"

echo "== the ZIP"
zip="$build/involute-$version-win64.zip"
listing=$(TZ=UTC zipinfo -T "$zip" | sed -n 's/^\([-rwx]*\) .* \([0-9]\{8\}\.[0-9]\{6\}\) \(.*\)$/\1 \2 \3/p')
# The DOS time of a ZIP entry counts seconds in twos.
time_of() { TZ=UTC date -d "@$1" +%Y%m%d.%H%M%S; }
even=$(time_of $((SOURCE_DATE_EPOCH / 2 * 2)))
expected=$(printf '%s\n' "-rwxr-xr-x $even involute.exe" "-rw-r--r-- $even LICENSE.txt")
[ "$listing" = "$expected" ] || [ "$listing" = "${expected//$even/$(time_of "$SOURCE_DATE_EPOCH")}" ] ||
  fail "the ZIP holds
$listing
not
$expected"
# The licence as LICENSE has it, with Windows' line ends.
unzip -p "$zip" LICENSE.txt >"$work/LICENSE.txt"
sed 's/$/\r/' "$root/LICENSE" | cmp -s - "$work/LICENSE.txt" ||
  fail "LICENSE.txt in the ZIP is not LICENSE with CR LF line ends"
echo "involute.exe (mode 755) and LICENSE.txt (LICENSE, CR LF), dated $(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" '+%F %T') UTC"

echo "== a second build from a copy elsewhere"
copy="$work/another place/involute"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  bash "$root/packaging/tests/copy-source.sh" "$root" "$copy"
else
  mkdir -p "$copy"
  (cd "$root" && tar --exclude='./build' -cf - .) | tar -xf - -C "$copy"
fi
# The copy's files are dated long ago, as an old checkout's are.
find "$copy" -exec touch -h -d '2001-02-03 04:05:06' {} +
"$copy/scripts/build-windows.sh" "$work/b" >"$work/b.log" 2>&1 ||
  { cat "$work/b.log" >&2; fail "the copy's build failed"; }
differ=0
for f in "${artefacts[@]}"; do
  if cmp -s "$build/$f" "$work/b/$f"; then
    echo "same bytes: $f ($(stat -c %s "$build/$f") bytes)"
  else
    differ=1
    echo "FAIL: $f differs between $build and the copy's build: $(cmp "$build/$f" "$work/b/$f" 2>&1 | head -n1)" >&2
  fi
done
[ $differ -eq 0 ] || exit 1
echo "PASS"
