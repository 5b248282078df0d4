#!/usr/bin/env bash
# Checks what the installed program draws: under an Xvfb of its own at 96
# dpi, "20" typed into the angle field must give a main window that is, pixel
# for pixel, REFERENCE (docs/screenshots/main-20-96.png, made the same way by
# scripts/screenshots.sh): the labels, the "20" and its involute, by the
# display rule, as they must read. The text cursor blinks, so the window is photographed a few
# times, half a blink apart; one picture must match. The program draws with
# the tests' own fonts and rendering settings (scripts/test-fontconfig.sh,
# found beside this file's folder), as the reference was made, so that what
# else the machine has installed does not change a pixel.
# Usage: check-rendered.sh REFERENCE.png [INVOLUTE]   (run by try-in-debootstrap.sh)
# Needs xvfb, x11-utils, xdotool, imagemagick.
set -euo pipefail
reference=$1 involute=${2:-/usr/bin/involute}
work=$(mktemp -d)
xvfb="" app=""
trap '[ -z "$app" ] || kill $app 2>/dev/null; [ -z "$xvfb" ] || kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
FONTCONFIG_FILE=$(sh "$(dirname "$0")/../scripts/test-fontconfig.sh" "$work/fonts") ||
  { echo "RENDERED: the tests' fonts are not there"; exit 1; }
export FONTCONFIG_FILE

mkfifo "$work/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=$(cat "$work/display")
[ -n "$display" ] || { cat "$work/xvfb.log"; echo "RENDERED: Xvfb did not start"; exit 1; }
export DISPLAY=":$display" LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The resolution as a desktop sets it (Qt's xcb platform reads Xft.dpi).
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t96\n')"

"$involute" >"$work/involute.log" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Инволюта$' | head -n 1) || true
[ -n "$window" ] || { cat "$work/involute.log"; echo "RENDERED: no window in 30 s"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Tab  # from the involute field to the angle field
xdotool type --delay 60 20
sleep 0.3
best=""
for i in 1 2 3 4 5; do
  import -window "$window" "$work/shot-$i.png"
  if [ "$(identify -format '%wx%h' "$work/shot-$i.png")" = "$(identify -format '%wx%h' "$reference")" ]; then
    differ=$(compare -metric AE "$work/shot-$i.png" "$reference" null: 2>&1 || true)
  else
    differ="size $(identify -format '%wx%h' "$work/shot-$i.png")"
  fi
  best="$best $differ"
  if [ "$differ" = 0 ]; then
    echo "RENDERED: the window matches $(basename "$reference") pixel for pixel (picture $i)"
    exit 0
  fi
  sleep 0.35
done
cp "$work/shot-1.png" "${KEEP_SHOT:-/tmp/involute-rendered.png}"
echo "RENDERED: the window does not match $(basename "$reference"); differing pixels:$best"
echo "          (picture kept as ${KEEP_SHOT:-/tmp/involute-rendered.png})"
exit 1
