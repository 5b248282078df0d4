#!/usr/bin/env bash
# Installs the Windows installer silently under wine, in a wine prefix and on an
# Xvfb display of its own, and checks what a user gets and what is left after
# uninstalling:
#
#   packaging/windows/test-installer.sh INSTALLER.exe
#   packaging/windows/test-installer.sh BUILD_DIR   # makes the installer first
#                                                   # (cpack -G NSIS), then tests it
#
# 1. `INSTALLER /S` puts involute.exe and the uninstaller in
#    "C:\Program Files\Involute", the shortcut "Инволюта.lnk" in the Start
#    menu's Programs (all users), and the Uninstall key "involute" with its
#    DisplayName "Инволюта", DisplayVersion, Publisher, DisplayIcon and a
#    UninstallString that names the installed uninstaller.
# 2. The shortcut, opened as Explorer opens it, starts the installed exe, whose
#    window "Инволюта" is mapped on the display; a WM_CLOSE (taskkill) ends it.
# 3. The installer run again over the installed program (an upgrade) leaves
#    one installation: the same folder, shortcut and key.
# 4. `Uninstall.exe /S` removes the folder, the shortcut and the key.
#
# Exits non-zero, saying what is wrong, on the first failure. Every wine call is
# bounded by a timeout; wine's menu builder is off, so nothing is written
# outside the private prefix (no .desktop files in the caller's home).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/scripts/lib.sh"
ensure_packages "${WINDOWS_PACKAGES[@]}"

[ $# -eq 1 ] || { usage "$0"; exit 2; }
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/involute-installer.XXXXXX")
xvfb_pid=""
cleanup() {
  WINEPREFIX="$work/prefix" timeout 20 "$wineserver" -k >/dev/null 2>&1 || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -d "$1" ]; then
  build=$(cd "$1" && pwd)
  echo "Making the installer from $build ..."
  cpack --config "$build/CPackConfig.cmake" -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G NSIS failed"; }
  installer=$(ls "$work"/package/involute-*-win64.exe)
else
  installer=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fi
[ -f "$installer" ] || fail "no installer at $installer"

start_xvfb "$work" || exit 1
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=C.UTF-8
# Every wine process gets /dev/null for input and output: wine's background
# services, started by the first of them, would otherwise hold the caller's
# pipes open after this script ends.
w() { local t=$1; shift; timeout "$t" "$wine" "$@" </dev/null >/dev/null 2>&1; }
# The tests' prefix: their own fonts, wine's crash debugger off (scripts/lib.sh).
wine_prefix "$WINEPREFIX" "$work/fonts" || fail "the wine prefix could not be made"

drive_c="$WINEPREFIX/drive_c"
dir="$drive_c/Program Files/Involute"
programs="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
shortcut="$programs/Инволюта.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\involute'

# key_value NAME: the value NAME of the Uninstall key as text, from a `reg
# export` (a UTF-16 file: reg query's console output would lose the Cyrillic).
key_value() {
  w 30 reg export "$key" 'Z:'"${work//\//\\}"'\key.reg' /y || return 1
  iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' |
    sed -n "s/^\"$1\"=\"\\(.*\\)\"\$/\\1/p" | sed 's/\\\\/\\/g; s/\\"/"/g'
}
# wait_for SECONDS COMMAND...: until COMMAND succeeds, or fails after SECONDS.
wait_for() {
  local limit=$1; shift
  for _ in $(seq $((limit * 10))); do "$@" && return 0; sleep 0.1; done
  return 1
}
# program_pids: the processes of this prefix that run the installed exe.
program_pids() {
  local p
  for p in /proc/[0-9]*; do
    tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    tr '\0' '\n' 2>/dev/null <"$p/cmdline" | head -n1 |
      grep -qF 'C:\Program Files\Involute\involute.exe' && echo "${p#/proc/}"
  done
  return 0
}
no_program() { [ -z "$(program_pids)" ]; }
gone() { [ ! -e "$1" ]; }

echo "== installing silently: $(basename "$installer") /S"
w 120 "$installer" /S || fail "the installer failed or timed out"
[ -f "$dir/involute.exe" ] || fail "no involute.exe in $dir"
[ -f "$dir/Uninstall.exe" ] || fail "no Uninstall.exe in $dir"
[ -f "$shortcut" ] || fail "no shortcut Инволюта.lnk in the Start menu's Programs:
$(ls "$programs")"
[ "$(key_value DisplayName)" = "Инволюта" ] || fail "DisplayName is '$(key_value DisplayName)'"
version=$(basename "$installer" | sed -n 's/^involute-\(.*\)-win64\.exe$/\1/p')
[ "$(key_value DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(key_value DisplayVersion)', not '$version'"
[ -n "$(key_value Publisher)" ] || fail "no Publisher"
[ "$(key_value DisplayIcon)" = 'C:\Program Files\Involute\involute.exe' ] ||
  fail "DisplayIcon is '$(key_value DisplayIcon)'"
[ "$(key_value UninstallString)" = '"C:\Program Files\Involute\Uninstall.exe"' ] ||
  fail "UninstallString is '$(key_value UninstallString)'"
echo "installed: the exe, the uninstaller, the shortcut, the Uninstall key"

echo "== starting it from the shortcut"
w 30 start /unix "$shortcut" || fail "start of the shortcut failed"
window_shown() { xdotool search --onlyvisible --name '^Инволюта$' >"$work/windows" 2>/dev/null; }
wait_for 30 window_shown || fail "no window \"Инволюта\" appeared within 30 s"
pid=$(xdotool getwindowpid "$(head -n1 "$work/windows")")
program_pids | grep -qx "$pid" ||
  fail "the window \"Инволюта\" belongs to process $pid, not to the installed exe"
echo "window \"Инволюта\" shown by C:\\Program Files\\Involute\\involute.exe"
w 30 taskkill /im involute.exe || fail "taskkill failed"
wait_for 20 no_program || fail "the program did not end on WM_CLOSE"

echo "== installing again over it"
w 120 "$installer" /S || fail "the second installation failed or timed out"
[ -f "$dir/involute.exe" ] && [ -f "$shortcut" ] || fail "the second installation lost the exe or the shortcut"
[ "$(key_value InstallLocation)" = 'C:\Program Files\Involute' ] ||
  fail "InstallLocation is '$(key_value InstallLocation)'"
others=$(find "$drive_c" -iname involute.exe -not -path "$dir/*" | wc -l)
[ "$others" -eq 0 ] || fail "involute.exe installed a second time elsewhere"
echo "one installation after the second"

echo "== uninstalling silently: Uninstall.exe /S"
# The uninstaller copies itself to the temporary folder and runs from there,
# so its first process ends before the files are gone.
w 60 'C:\Program Files\Involute\Uninstall.exe' /S || fail "the uninstaller failed or timed out"
wait_for 60 gone "$dir" || fail "the folder is still there: $(ls "$dir")"
gone "$shortcut" || fail "the shortcut is still there"
if w 30 reg query "$key"; then fail "the Uninstall key is still there"; fi
echo "uninstalled: no folder, no shortcut, no Uninstall key"
echo "PASS"
