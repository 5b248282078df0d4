#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64, as it ships:
#
#   scripts/build-windows.sh [--with-tests] BUILD_DIR
#
#   BUILD_DIR/involute.exe                the program, stripped (as in both below)
#   BUILD_DIR/involute-<version>-win64.exe  the installer (NSIS)
#   BUILD_DIR/involute-<version>-win64.zip  the portable ZIP: involute.exe and LICENSE.txt
#
# A Release build of the native Win32 window (no Qt), statically linked, so the
# exe imports Windows' own DLLs only; for Windows 7 SP1 x64 and later. Two runs
# on one commit give the same bytes, wherever the sources lie (no PE time
# stamp; every time in the installer and the ZIP is SOURCE_DATE_EPOCH, by
# default the last commit's). Installs the Debian packages it needs first.
# packaging/windows/test-artefacts.sh BUILD_DIR checks the headers and the
# bytes, packaging/windows/test-installer.sh BUILD_DIR/involute-*-win64.exe
# the installer under wine. --with-tests builds the tests beside the program,
# as ./test does, for scripts/test-windows.sh: the three files are the same
# bytes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"
tests=OFF
[ "${1:-}" = --with-tests ] && { tests=ON; shift; }
[ $# -eq 1 ] || { usage "$0"; exit 2; }

ensure_packages "${WINDOWS_PACKAGES[@]}"
mkdir -p "$1"
build=$(cd "$1" && pwd)

# The preset windows (CMakePresets.json), as it ships: Release, no tests
# unless asked for.
(cd "$root" && cmake --preset windows -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$tests --no-warn-unused-cli) >/dev/null
if [ $tests = ON ]; then
  cmake --build "$build" -j "$(build_jobs)"
else
  cmake --build "$build" -j "$(build_jobs)" --target involute
fi

# The installer and the ZIP; the ZIP's exe is then BUILD_DIR/involute.exe,
# byte for byte what ships. Both record the last commit's time for every time
# they hold (SOURCE_DATE_EPOCH, unless already set), so two builds of one
# commit give the same bytes.
: "${SOURCE_DATE_EPOCH:=$("$root/packaging/source-date-epoch.sh")}"
export SOURCE_DATE_EPOCH
rm -f "$build"/involute-*-win64.exe "$build"/involute-*-win64.zip
(cd "$build" && cpack --config CPackConfig.cmake -B "$build" >"$build/cpack.log" 2>&1) ||
  { cat "$build/cpack.log" >&2; echo "cpack failed" >&2; exit 1; }
zip=$(ls "$build"/involute-*-win64.zip)
(cd "$build" && rm -f involute.exe && cmake -E tar xf "$zip" involute.exe)
rm -rf "$build/_CPack_Packages"

for f in "$build/involute.exe" "$build"/involute-*-win64.exe "$zip"; do
  printf '%10d  %s\n' "$(stat -c %s "$f")" "${f#"$PWD"/}"
done
