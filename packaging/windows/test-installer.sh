#!/usr/bin/env bash
# Tries the Windows installer under wine, in a wine prefix and on an Xvfb
# display of its own, as a user without administrator rights and as an
# administrator, and checks what each gets and what is left after uninstalling:
#
#   packaging/windows/test-installer.sh [-o SHOT_DIR] INSTALLER.exe
#   packaging/windows/test-installer.sh [-o SHOT_DIR] BUILD_DIR  # makes the
#                                                 # installer first (cpack -G NSIS)
#
# -o SHOT_DIR: also saves each page of both interactive runs there, as PNG.
#
# Wine runs every program with an administrator's full rights; the user's own
# (the limited token, as Explorer starts a Windows user's programs) come from
# test-rights.exe (test-rights.cpp), built here with MinGW-w64.
# 1. Current user, silent, with the user's own rights: involute.exe and the
#    uninstaller in %LOCALAPPDATA%\Programs\Инволюта, the shortcut
#    "Инволюта.lnk" in the user's Start menu, the Uninstall key "involute"
#    under HKCU; nothing for all users. The shortcut starts the installed exe.
#    Installed again while the program runs: the installer closes it, and one
#    installation is left. Upgraded into another folder while it runs: the
#    old copy is closed and uninstalled, its folder gone, and one installation
#    is left, in the new folder. Uninstalled: nothing is left. Every
#    installation holds LICENSE.txt, and its entry names the publisher.
# 2. With the user's own rights, /AllUsers installs nothing and exits with 2
#    (wine cannot give the rights the system would ask for).
# 3. All users, /S /AllUsers as administrator: Program Files\Инволюта, the
#    all-users Start menu, HKLM; upgraded by a plain /S; uninstalled while the
#    program runs, which closes it.
# 4. Interactive, driven by real keys and a click: the current user's
#    installation with the user's own rights, whose Finish page "Run" starts
#    the program with those rights; the same again while the program runs
#    (an upgrade, whose first page is the licence: "‹ Назад" there keeps
#    the installer, Escape asks first and "Нет" goes on), which says so and
#    closes it on OK; an upgrade cancelled by Escape and "Да", which exits
#    with 1 and leaves the installed copy; and an administrator's for all users,
#    chosen on the first page, whose Finish page does not start the program.
#
# Exits non-zero, saying what is wrong, on the first failure. Every wine call is
# bounded by a timeout; wine's menu builder is off, so nothing is written
# outside the private prefix (no .desktop files in the caller's home).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/scripts/lib.sh"
ensure_packages "${WINDOWS_PACKAGES[@]}"

shots=""
if [ "${1:-}" = -o ] && [ $# -ge 2 ]; then
  shots=$2
  shift 2
  ensure_packages imagemagick
  mkdir -p "$shots"
  shots=$(cd "$shots" && pwd)
fi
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
version=$(basename "$installer" | sed -n 's/^involute-\(.*\)-win64\.exe$/\1/p')

x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -municode -static -o "$work/test-rights.exe" \
  "$here/test-rights.cpp" || fail "test-rights.cpp did not build"

start_xvfb "$work" || exit 1
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The Russian Windows the program is made for: the installer speaks Russian,
# and the ANSI code page (1251) holds the folder's Cyrillic name.
ensure_locales ru_RU.UTF-8
export LC_ALL=ru_RU.UTF-8
# Every wine process gets /dev/null for input and output: wine's background
# services, started by the first of them, would otherwise hold the caller's
# pipes open after this script ends.
w() { local t=$1; shift; timeout "$t" "$wine" "$@" </dev/null >/dev/null 2>&1; }
# The tests' prefix: their own fonts, wine's crash debugger off (scripts/lib.sh).
wine_prefix "$WINEPREFIX" "$work/fonts" || fail "the wine prefix could not be made"
# The oldest Windows the program is for.
w 60 winecfg -v win7 || fail "winecfg -v win7 failed or timed out"
# as_user SECONDS COMMAND...: COMMAND under wine with the user's own rights.
as_user() { local t=$1; shift; w "$t" "$work/test-rights.exe" run "$@"; }
# level WHAT: the rights of the program at the Windows path WHAT, or "self".
level() { timeout 30 "$wine" "$work/test-rights.exe" level "$1" </dev/null 2>/dev/null | tr -d '\r'; }
rights=$(level self) || true

drive_c="$WINEPREFIX/drive_c"
profile=$(cd "$drive_c/users" && ls -d */ | grep -vx 'Public/' | head -n1)
profile="$drive_c/users/${profile%/}"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\involute'
# The two modes: where each puts the program, its shortcut and its key.
user_dir="$profile/AppData/Local/Programs/Инволюта"
user_programs="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
user_key="HKCU\\$uninstall_key"
all_dir="$drive_c/Program Files/Инволюта"
all_programs="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
all_key="HKLM\\$uninstall_key"
# windows_path UNIX_PATH: the path as the programs in the prefix see it.
windows_path() { echo "C:${1#"$drive_c"}" | tr / '\\'; }

# key_value KEY NAME: the value NAME of KEY as text, from a `reg export` (a
# UTF-16 file: reg query's console output would lose the Cyrillic).
key_value() {
  w 30 reg export "$1" 'Z:'"${work//\//\\}"'\key.reg' /y || return 1
  iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' |
    sed -n "s/^\"$2\"=\"\\(.*\\)\"\$/\\1/p" | sed 's/\\\\/\\/g; s/\\"/"/g'
}
has_key() { w 30 reg query "$1"; }
# wait_for SECONDS COMMAND...: until COMMAND succeeds, or fails after SECONDS.
wait_for() {
  local limit=$1; shift
  for _ in $(seq $((limit * 10))); do "$@" && return 0; sleep 0.1; done
  return 1
}
# program_pids DIR: the processes of this prefix that run DIR's involute.exe.
program_pids() {
  local p exe
  exe="$(windows_path "$1")\\involute.exe"
  for p in /proc/[0-9]*; do
    tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    tr '\0' '\n' 2>/dev/null <"$p/cmdline" | head -n1 | grep -qixF "$exe" && echo "${p#/proc/}"
  done
  return 0
}
no_program() { [ -z "$(program_pids "$1")" ]; }
gone() { [ ! -e "$1" ]; }
window_shown() { xdotool search --onlyvisible --name '^Инволюта$' >"$work/windows" 2>/dev/null; }
# started_from DIR: waits for the window "Инволюта" and checks that DIR's exe
# shows it.
started_from() {
  local pid
  wait_for 30 window_shown || fail "no window \"Инволюта\" appeared within 30 s"
  pid=$(xdotool getwindowpid "$(head -n1 "$work/windows")")
  program_pids "$1" | grep -qx "$pid" ||
    fail "the window \"Инволюта\" belongs to process $pid, not to $(windows_path "$1")\\involute.exe"
}
end_program() {
  w 30 taskkill /im involute.exe || fail "taskkill failed"
  wait_for 20 no_program "$1" || fail "the program did not end on WM_CLOSE"
}

# check_installed DIR PROGRAMS KEY OTHER_DIR OTHER_PROGRAMS OTHER_KEY: one
# installation in DIR with its shortcut in PROGRAMS and its key KEY, and none
# in the other mode's places.
check_installed() {
  local dir=$1 programs=$2 key=$3 wdir
  wdir=$(windows_path "$dir")
  [ -f "$dir/involute.exe" ] || fail "no involute.exe in $dir"
  [ -f "$dir/Uninstall.exe" ] || fail "no Uninstall.exe in $dir"
  [ -f "$dir/LICENSE.txt" ] || fail "no LICENSE.txt in $dir"
  [ -f "$programs/Инволюта.lnk" ] || fail "no shortcut Инволюта.lnk in $programs:
$(ls "$programs")"
  [ "$(key_value "$key" DisplayName)" = "Инволюта" ] || fail "DisplayName is '$(key_value "$key" DisplayName)'"
  [ "$(key_value "$key" DisplayVersion)" = "$version" ] ||
    fail "DisplayVersion is '$(key_value "$key" DisplayVersion)', not '$version'"
  [ "$(key_value "$key" Publisher)" = "Участники проекта «Инволюта»" ] ||
    fail "Publisher is '$(key_value "$key" Publisher)'"
  [ "$(key_value "$key" DisplayIcon)" = "$wdir\\involute.exe" ] ||
    fail "DisplayIcon is '$(key_value "$key" DisplayIcon)'"
  [ "$(key_value "$key" InstallLocation)" = "$wdir" ] ||
    fail "InstallLocation is '$(key_value "$key" InstallLocation)'"
  [ "$(key_value "$key" UninstallString)" = "\"$wdir\\Uninstall.exe\"" ] ||
    fail "UninstallString is '$(key_value "$key" UninstallString)'"
  gone "$4" || fail "also installed in $4"
  gone "$5/Инволюта.lnk" || fail "also a shortcut in $5"
  if has_key "$6"; then fail "also the key $6"; fi
  [ "$(find "$drive_c" -iname involute.exe | wc -l)" -eq 1 ] ||
    fail "more than one involute.exe: $(find "$drive_c" -iname involute.exe)"
}
# Another folder than the mode's, for an upgrade that moves the program.
other_dir="$profile/Программы/Инволюта"  # no blank: /D= takes no quotes
# check_uninstalled: nothing of the program left in either mode's places.
check_uninstalled() {
  gone "$other_dir" || fail "the other folder is still there: $(ls "$other_dir")"
  wait_for 60 gone "$user_dir" || fail "the folder is still there: $(ls "$user_dir")"
  wait_for 60 gone "$all_dir" || fail "the folder is still there: $(ls "$all_dir")"
  gone "$user_programs/Инволюта.lnk" || fail "the user's shortcut is still there"
  gone "$all_programs/Инволюта.lnk" || fail "the all-users shortcut is still there"
  if has_key "$user_key"; then fail "the key $user_key is still there"; fi
  if has_key "$all_key"; then fail "the key $all_key is still there"; fi
  [ -z "$(find "$drive_c" -iname involute.exe)" ] || fail "involute.exe left: $(find "$drive_c" -iname involute.exe)"
}
[ "$rights" = elevated ] || fail "wine's programs run with '$rights' rights, not an administrator's"

echo "== 1. current user, silent, with the user's own rights: $(basename "$installer") /S"
as_user 120 "$installer" /S || fail "the installer failed (exit $?) or timed out"
check_installed "$user_dir" "$user_programs" "$user_key" "$all_dir" "$all_programs" "$all_key"
echo "installed in $(windows_path "$user_dir"), the user's Start menu and HKCU; nothing for all users"
# Opened as Explorer opens it, by its Windows path.
w 30 start "$(windows_path "$user_programs")\\Инволюта.lnk" || fail "start of the shortcut failed"
started_from "$user_dir"
echo "the shortcut starts the installed exe"
echo "-- installed again while the program runs"
as_user 120 "$installer" /S || fail "the second installation failed (exit $?) or timed out"
wait_for 20 no_program "$user_dir" || fail "the program still runs after the upgrade"
check_installed "$user_dir" "$user_programs" "$user_key" "$all_dir" "$all_programs" "$all_key"
echo "the installer closed the program; one installation after the second"
echo "-- upgraded into another folder while the program runs: /S /D=$(windows_path "$other_dir")"
w 30 start "$(windows_path "$user_programs")\\Инволюта.lnk" || fail "start of the shortcut failed"
started_from "$user_dir"
as_user 120 "$installer" /S "/D=$(windows_path "$other_dir")" ||
  fail "the upgrade into another folder failed (exit $?) or timed out"
wait_for 20 no_program "$user_dir" || fail "the old copy's program still runs after the upgrade"
# The old copy's folder is gone with all it held: nothing orphaned.
wait_for 20 gone "$user_dir" || fail "the old folder is still there: $(ls "$user_dir")"
check_installed "$other_dir" "$user_programs" "$user_key" "$all_dir" "$all_programs" "$all_key"
echo "the old copy closed and uninstalled, its folder gone; one installation, in the new folder"
echo "-- uninstalling: Uninstall.exe /S"
# The uninstaller copies itself to the temporary folder and runs from there,
# so its first process ends before the files are gone.
as_user 60 "$(windows_path "$other_dir")\\Uninstall.exe" /S || fail "the uninstaller failed or timed out"
wait_for 60 gone "$other_dir" || fail "the folder is still there: $(ls "$other_dir")"
check_uninstalled
echo "uninstalled: no folder, no shortcut, no key"

echo "== 2. /AllUsers with the user's own rights"
set +e; as_user 60 "$installer" /S /AllUsers; rc=$?; set -e
[ "$rc" -eq 2 ] || fail "exit code $rc, not 2"
check_uninstalled
echo "exit code 2, nothing installed"

echo "== 3. all users, as administrator: /S /AllUsers"
w 120 "$installer" /S /AllUsers || fail "the installer failed (exit $?) or timed out"
check_installed "$all_dir" "$all_programs" "$all_key" "$user_dir" "$user_programs" "$user_key"
echo "installed in $(windows_path "$all_dir"), the all-users Start menu and HKLM; nothing for the user"
w 30 start "$(windows_path "$all_programs")\\Инволюта.lnk" || fail "start of the shortcut failed"
started_from "$all_dir"
echo "the shortcut starts the installed exe"
end_program "$all_dir"
echo "-- upgraded by a plain /S"
w 120 "$installer" /S || fail "the second installation failed (exit $?) or timed out"
check_installed "$all_dir" "$all_programs" "$all_key" "$user_dir" "$user_programs" "$user_key"
echo "one installation after the second, where the first was"
echo "-- uninstalling while the program runs: Uninstall.exe /S"
w 30 start "$(windows_path "$all_programs")\\Инволюта.lnk" || fail "start of the shortcut failed"
started_from "$all_dir"
w 60 "$(windows_path "$all_dir")\\Uninstall.exe" /S || fail "the uninstaller failed or timed out"
wait_for 20 no_program "$all_dir" || fail "the program still runs after uninstalling"
check_uninstalled
echo "uninstalled: the program closed; no folder, no shortcut, no key"

# --- Interactive runs, by real keys ------------------------------------------
installer_window() {
  xdotool search --onlyvisible --name 'Инволюта' 2>/dev/null | while read -r id; do
    [ "$(xdotool getwindowname "$id")" != "Инволюта" ] && echo "$id"
  done | head -n1 | grep . >"$work/installer-window"
}
# page NAME: waits for the installer's window and its page to show, saves it
# as NAME (with -o) and gives it the keyboard; page_window is its id.
page() {
  wait_for 30 installer_window || fail "no installer window on the page $1"
  page_window=$(cat "$work/installer-window")
  sleep 1
  [ -z "$shots" ] || import -window "$page_window" "$shots/$1.png"
  xdotool windowfocus --sync "$page_window" 2>/dev/null || true
}
keys() { xdotool key --clearmodifiers "$@"; }
# shot NAME: saves the page as it is now as NAME (with -o).
shot() { sleep 0.3; [ -z "$shots" ] || import -window "$page_window" "$shots/$1.png"; }
# click X Y: a left click at X, Y in the installer's window (96 dpi).
click() { xdotool mousemove --window "$page_window" "$1" "$2" click 1; }
interactive_gone() { ! installer_window; }
# finish NAME: the last page, "Готово" by Return; while the files are still
# being installed the page before it takes the key (and "Далее" is off), so
# the key is pressed again until the installer's window goes.
finish() {
  page "$1"
  for _ in $(seq 10); do
    keys Return
    wait_for 3 interactive_gone && return 0
  done
  fail "the installer's window is still there after its last page"
}
# running_box: a second window of the installer beside its own, the box.
running_box() {
  local main
  main=$(cat "$work/installer-window")
  xdotool search --onlyvisible --name 'Инволюта' 2>/dev/null | while read -r id; do
    [ "$id" != "$main" ] && [ "$(xdotool getwindowname "$id")" != "Инволюта" ] && echo "$id"
  done | head -n1 | grep . >"$work/box"
}

echo "== 4. interactive, current user, with the user's own rights"
as_user 180 "$installer" &
run=$!
page installer-user-1-mode; keys Return    # the current user is chosen: "Далее"
page installer-user-2-license; keys Return # "Далее": nothing to accept
page installer-user-3-folder; keys Return  # "Установить"
finish installer-user-4-finish  # "Готово", with "Запустить Инволюта" checked
wait "$run" || fail "the interactive installer exited with $?"
started_from "$user_dir"
level=$(level "$(windows_path "$user_dir")\\involute.exe") || true
[ "$level" = limited ] || fail "the program started from the Finish page runs with '$level' rights, not the user's own"
check_installed "$user_dir" "$user_programs" "$user_key" "$all_dir" "$all_programs" "$all_key"
echo "installed; the Finish page started the program with the user's own rights"
echo "-- installed again while it runs"
first=$(program_pids "$user_dir")
as_user 180 "$installer" &
run=$!
# An upgrade: no mode page, the installed mode and folder. The licence page
# comes first, with "‹ Назад" off: a click on it leaves the installer where
# it is (it used to quit without a word).
page installer-user-5-license
click 270 313  # "‹ Назад"
sleep 1
installer_window || fail "\"‹ Назад\" on the first page ended the installer"
# Escape asks first; its "Нет" (the default, Enter) goes on.
keys Escape
wait_for 30 running_box || fail "Escape did not ask before quitting"
page_window=$(cat "$work/box")
shot installer-user-5-cancel
xdotool windowfocus --sync "$page_window" 2>/dev/null || true
keys Return
box_gone() { ! running_box; }
wait_for 10 box_gone || fail "the question is still there after \"Нет\""
installer_window || fail "\"Нет\" on the question ended the installer"
page installer-user-5-license-again; keys Return
page installer-user-6-folder; keys Return
# The box that says the program runs; its "ОК" closes it.
wait_for 30 running_box || fail "no box saying that the program runs"
page_window=$(cat "$work/box")
shot installer-user-7-running
xdotool windowfocus --sync "$page_window" 2>/dev/null || true
keys Return
wait_for 20 no_program "$user_dir" || fail "the program still runs after OK on the box"
finish installer-user-8-finish
wait "$run" || fail "the interactive installer exited with $?"
started_from "$user_dir"
[ "$(program_pids "$user_dir")" != "$first" ] || fail "the program that ran before the upgrade still runs"
check_installed "$user_dir" "$user_programs" "$user_key" "$all_dir" "$all_programs" "$all_key"
echo "Back on the first page and Escape's \"Нет\" kept the installer; it said the program runs, closed it on OK, and started the new one"
end_program "$user_dir"
echo "-- Cancel on an upgrade, answered \"Да\""
as_user 180 "$installer" &
run=$!
page installer-user-9-license
keys Escape
wait_for 30 running_box || fail "Escape did not ask before quitting"
page_window=$(cat "$work/box")
xdotool windowfocus --sync "$page_window" 2>/dev/null || true
keys Tab Return  # from "Нет" to "Да"
set +e; wait "$run"; rc=$?; set -e
[ "$rc" -eq 1 ] || fail "the cancelled installer exited with $rc, not 1"
check_installed "$user_dir" "$user_programs" "$user_key" "$all_dir" "$all_programs" "$all_key"
echo "cancelled after asking: exit code 1, the installed copy as it was"
as_user 60 "$(windows_path "$user_dir")\\Uninstall.exe" /S || fail "the uninstaller failed or timed out"
check_uninstalled

echo "== 4. interactive, all users, as administrator"
w 180 "$installer" &
run=$!
page installer-all-1-mode; click 60 150  # "Установить для всех пользователей"
shot installer-all-1-mode-chosen; keys Return
page installer-all-2-license; keys Return
page installer-all-3-folder; keys Return
finish installer-all-4-finish  # no "Run": started as administrator
wait "$run" || fail "the interactive installer exited with $?"
no_program "$all_dir" || fail "the administrator's installer started the program"
check_installed "$all_dir" "$all_programs" "$all_key" "$user_dir" "$user_programs" "$user_key"
echo "installed for all users; the program not started as administrator"
w 60 "$(windows_path "$all_dir")\\Uninstall.exe" /S || fail "the uninstaller failed or timed out"
check_uninstalled
[ -z "$shots" ] || echo "pages saved in $shots"
echo "PASS"
