#!/usr/bin/env bash
# Screenshots of the Windows program (involute.exe) under wine at 96 dots per
# inch, on an Xvfb of its own, driven by real X input (xdotool), saved to
# docs/screenshots/.
#
#   scripts/screenshots-windows.sh [-B BUILD_DIR] [-x INVOLUTE_EXE] [-o OUT_DIR]
#
#   -B BUILD_DIR     where scripts/build-windows.sh builds the program when -x
#                    is not given (default build/windows-release); the wine
#                    prefix goes there too
#   -x INVOLUTE_EXE  photograph this involute.exe instead of building one
#   -o OUT_DIR       where the PNGs go (default docs/screenshots)
#
# Files: win32-main-96.png (as started), win32-main-20-96.png ("20" typed into
# the angle field after a Tab from the involute field), win32-main-20-n6-96.png
# (then "6 знаков после запятой" chosen in the View menu from the keyboard),
# win32-main-dms-96.png (then "Градусы, минуты, секунды" checked and "1" typed
# into the involute field) and win32-about-96.png (opened from the keyboard:
# F10, Right twice to "Справка", Down, Enter on "О программе"), then its OK
# button without and with the focus (win32-ok-unfocused-96.png,
# win32-ok-focused-96.png); then, after a fresh start, win32-table-96.png (the
# table window "Таблица инволют" with its start table, 0 to 45 by 0.5, at six
# decimals, opened from the keyboard: F10, Right to "Вид", Up round to
# "Таблица…", Enter); last, launched maximised in a wine desktop of 1024 x 768,
# win32-maximised-96.png (the only one with a title bar).
# There is no window manager, so each picture is what wine
# puts in the window's X window: the menu bar and the client area, without a
# title bar (as in the Qt program's screenshots).
# The prefix is made with the tests' own fonts and rendering settings
# (wine_prefix in scripts/lib.sh), so that the pictures are the same on any
# machine, whatever other fonts it has.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"

screenshot_options "$0" "$root/build/windows-release" "$@"

ensure_packages "${WINDOWS_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
if [ -z "$involute" ]; then
  echo "Building the program in $build ..."
  "$root/scripts/build-windows.sh" "$build" >/dev/null
  involute="$build/involute.exe"
fi
[ -f "$involute" ] || { echo "No executable at $involute" >&2; exit 1; }
mkdir -p "$out" "$build"
build=$(cd "$build" && pwd)

work=$(mktemp -d)
xvfb_pid="" app_pid=""
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$build/screenshots-wineprefix"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LC_ALL=ru_RU.UTF-8
ensure_locales ru_RU.UTF-8
cleanup() {
  timeout 20 "$wineserver" -k >/dev/null 2>&1 || true
  if [ -n "$app_pid" ]; then wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" -dpi 96 || exit 1
wine_prefix "$WINEPREFIX" "$build/screenshots-fonts"
timeout 20 "$wineserver" -p </dev/null >/dev/null 2>&1 || true
timeout 30 "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f \
  </dev/null >/dev/null 2>&1
# The text caret does not blink (a blink rate of -1, as Windows has it), so
# that every picture shows it, whenever it is taken.
timeout 30 "$wine" reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /d -1 /f \
  </dev/null >/dev/null 2>&1

timeout 120 "$wine" "$involute" </dev/null >"$work/app.log" 2>&1 &
app_pid=$!

# wait_window TITLE: waits (up to 20 s) for a mapped window named TITLE, and
# prints its id.
wait_window() {
  local w
  for _ in $(seq 200); do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  echo "No window \"$1\" appeared" >&2
  return 1
}
# shoot WINDOW FILE: saves the window's area as a PNG once the program has had
# the time to paint what the last input changed.
shoot() {
  sleep 0.5
  import -window "$1" "$out/$2"
  echo "  $2: $(identify -format '%wx%h' "$out/$2")"
}

main=$(wait_window "Инволюта")
xdotool windowfocus --sync "$main"
shoot "$main" win32-main-96.png
xdotool key --clearmodifiers Tab
xdotool type --delay 80 20
shoot "$main" win32-main-20-96.png
# F10 opens "Файл", Right opens "Вид" at its first entry; Down twice to
# "6 знаков после запятой", Enter.
xdotool key --delay 150 --clearmodifiers F10 Right Down Down Return
shoot "$main" win32-main-20-n6-96.png
# Down four times to "Градусы, минуты, секунды" (the separator is skipped);
# then the involute field, and "1".
xdotool key --delay 150 --clearmodifiers F10 Right Down Down Down Down Return
xdotool key --clearmodifiers Tab
xdotool type --delay 80 1
shoot "$main" win32-main-dms-96.png

xdotool key --delay 150 --clearmodifiers F10 Right Right Down Return
about=$(wait_window "О программе")
shoot "$about" win32-about-96.png
# The OK button alone, four times enlarged (its place in the window at 96
# dpi, from the design): as the window opens, the focus in the text, and
# after a Tab has given it the focus.
button() {
  sleep 0.5
  import -window "$about" png:- | convert png:- -crop 75x25+72+232 +repage -scale 400% \
    -define png:exclude-chunks=date,time "$out/$1"
  echo "  $1: $(identify -format '%wx%h' "$out/$1")"
}
button win32-ok-unfocused-96.png
xdotool key --clearmodifiers Tab
button win32-ok-focused-96.png

# The wine server ends the first program with its About window.
timeout 20 "$wineserver" -k >/dev/null 2>&1 || true
wait "$app_pid" 2>/dev/null || true

# The table window of a fresh start, with its start table (0 to 45 by 0.5, 91
# rows), at six decimals so that the involutes show their digits: F10 opens
# "Файл" at its first entry, Right opens "Вид" at its first entry, Down twice
# to "6 знаков после запятой", Enter; then Up from the first entry goes round
# to the last, "Таблица…".
timeout 120 "$wine" "$involute" </dev/null >"$work/app.log" 2>&1 &
app_pid=$!
main=$(wait_window "Инволюта")
xdotool windowfocus --sync "$main"
sleep 0.5
xdotool key --delay 150 --clearmodifiers F10 Right Down Down Return
xdotool key --delay 150 --clearmodifiers F10 Right Up Return
table=$(wait_window "Таблица инволют")
shoot "$table" win32-table-96.png
timeout 20 "$wineserver" -k >/dev/null 2>&1 || true
wait "$app_pid" 2>/dev/null || true

# Launched maximised ("start /max") in a wine desktop of 1024 x 768, whose X
# window holds the title bar, the menu bar, the panels and the status bar.
exe="Z:$(realpath "$involute" | tr / '\\')"
timeout 120 "$wine" explorer /desktop=involute,1024x768 start /max "$exe" \
  </dev/null >"$work/app.log" 2>&1 &
app_pid=$!
desktop=$(wait_window "involute - Wine desktop")
wait_window "Инволюта" >/dev/null
sleep 1
shoot "$desktop" win32-maximised-96.png
timeout 20 "$wineserver" -k >/dev/null 2>&1 || true
echo "Saved to $out"
