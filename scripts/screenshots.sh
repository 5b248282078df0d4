#!/usr/bin/env bash
# Screenshots of the main window and the About window under Xvfb at 96 and at
# 120 dots per inch, driven by real X input (xdotool), saved to
# docs/screenshots/.
#
#   scripts/screenshots.sh [-B BUILD_DIR] [-x INVOLUTE] [-o OUT_DIR]
#
#   -B BUILD_DIR  where the program is built when -x is not given
#                 (default build/screenshots)
#   -x INVOLUTE   photograph this executable instead of building one
#   -o OUT_DIR    where the PNGs go (default docs/screenshots)
#
# Files: main-96.png, main-120.png (as started), about-96.png, about-120.png
# (opened with clicks on "Справка", then "О программе"), main-20-96.png ("20"
# typed into the angle field), main-rejected-96.png ("90", rejected),
# main-20-n6-96.png ("20" again, then "6 знаков после запятой" chosen in the
# View menu from the keyboard) and main-dms-96.png (then "Градусы, минуты,
# секунды" checked and "1" typed into the involute field), table-96.png (the
# table window "Таблица инволют" of a fresh start, opened from the keyboard
# with "Таблица…" in the View menu after "6 знаков после запятой": its start
# table, 0 to 45 by 0.5).
# There is no window manager, so each picture is the window's own area: the
# menu bar and the client area, without a title bar.
#
# The resolution reaches Qt the way a desktop sets it: Xft.dpi in the root
# window's RESOURCE_MANAGER (what xrdb writes). Qt 6.4's xcb platform ignores
# Xvfb's -dpi, which only changes the screen's size in millimetres. The text
# is drawn with the tests' own fonts and rendering settings
# (scripts/test-fontconfig.sh), so that the pictures are the same on any
# machine, whatever other fonts it has.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
. "$root/scripts/lib.sh"

screenshot_options "$0" "$root/build/screenshots" "$@"

ensure_packages "${BENCH_PACKAGES[@]}"
if [ -z "$involute" ]; then
  echo "Building the program in $build ..."
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DINVOLUTE_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$(build_jobs)" --target involute >/dev/null
  involute="$build/app/involute"
fi
[ -x "$involute" ] || { echo "No executable at $involute" >&2; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
use_test_fonts "$work/fonts"
xvfb_pid="" app_pid=""
stop_app() {
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
  fi
}
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}
trap 'stop_app; stop_xvfb; rm -rf "$work"' EXIT

# start_screen DPI: a fresh server with Xft.dpi set to DPI; exports DISPLAY.
start_screen() {
  start_xvfb "$work" -dpi "$1" || exit 1
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$1")"
}

# visible_windows: ids of the program's mapped top-level windows, one a line.
visible_windows() { xdotool search --all --onlyvisible --pid "$app_pid" 2>/dev/null || true; }

# wait_new_window KNOWN...: waits (up to 5 s) for a mapped window of the
# program that is not among KNOWN, and prints its id.
wait_new_window() {
  local w k known=" $* "
  for _ in $(seq 100); do
    for w in $(visible_windows); do
      case $known in *" $w "*) ;; *) echo "$w"; return 0 ;; esac
    done
    sleep 0.05
  done
  echo "No new window appeared" >&2
  return 1
}

# geometry WINDOW: "x y width height" of the window on the screen.
geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print x, y, w, h }'
}

# shoot WINDOW FILE: saves the window's area as a PNG, after the program has
# had the time to paint what the last input changed. The text cursor blinks,
# half a second on and half off: of four pictures a quarter of a second apart
# at least one shows it, and the darkest, which does, is kept, so that every
# run keeps the same picture however long each one took.
shoot() {
  local i best=1 dark darkest=""
  sleep 0.3
  for i in 1 2 3 4; do
    import -window "$1" "$work/shot-$i.png"
    dark=$(convert -precision 12 "$work/shot-$i.png" -colorspace Gray -negate -format '%[fx:mean*w*h]' info:)
    if [ -z "$darkest" ] || awk -v a="$dark" -v b="$darkest" 'BEGIN { exit !(a > b) }'; then
      best=$i darkest=$dark
    fi
    [ "$i" = 4 ] || sleep 0.25
  done
  cp "$work/shot-$best.png" "$out/$2"
  echo "  $2: $(identify -format '%wx%h' "$out/$2")"
}

# click WINDOW X Y: a real click at the window's own coordinates.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING || true

for dpi in 96 120; do
  echo "At $dpi dpi:"
  start_screen "$dpi"
  "$involute" >"$work/app.log" 2>&1 &
  app_pid=$!
  main=$(wait_new_window)
  read -r mx my mw mh < <(geometry "$main")
  echo "  main window at $mx,$my, $mw x $mh (menu bar included)"
  xdotool windowfocus --sync "$main"
  shoot "$main" "main-$dpi.png"

  if [ "$dpi" = 96 ]; then
    # The focus starts in the involute field; Tab goes to the angle field.
    xdotool key --clearmodifiers Tab
    xdotool type --delay 60 20
    shoot "$main" "main-20-$dpi.png"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 60 90
    shoot "$main" "main-rejected-$dpi.png"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 60 20
    # F10 opens the first menu; Right moves to "Вид", open at its first
    # entry; Down twice to "6 знаков после запятой", Enter.
    xdotool key --delay 150 --clearmodifiers F10 Right Down Down Return
    shoot "$main" "main-20-n6-$dpi.png"
    # Down four times to "Градусы, минуты, секунды" (the separator is
    # skipped); then the involute field, and "1".
    xdotool key --delay 150 --clearmodifiers F10 Right Down Down Down Down Return
    xdotool key --clearmodifiers Tab
    xdotool type --delay 60 1
    shoot "$main" "main-dms-$dpi.png"
  fi

  # "Справка" is the third item of the menu bar: open the first ("Файл")
  # with a click near the left edge, move on to it with Right twice (each
  # menu closes before the next opens), then click the only entry of the
  # menu that opens.
  menubar_y=$(( dpi == 96 ? 10 : 12 ))
  click "$main" 8 "$menubar_y"
  popup=$(wait_new_window "$main")
  for _ in 1 2; do
    xdotool key --clearmodifiers Right
    for _ in $(seq 100); do
      [ -z "$(visible_windows | grep -x "$popup")" ] && break
      sleep 0.05
    done
    popup=$(wait_new_window "$main" "$popup")
  done
  help=$popup
  read -r _ _ pw ph < <(geometry "$help")
  click "$help" $((pw / 2)) $((ph / 2))
  about=$(wait_new_window "$main" "$help")
  read -r ax ay aw ah < <(geometry "$about")
  echo "  About window at $ax,$ay, $aw x $ah"
  shoot "$about" "about-$dpi.png"

  if [ "$dpi" = 96 ]; then
    # The table window of a fresh start, with its start table (0 to 45 by
    # 0.5, 91 rows), at six decimals so that the involutes show their digits:
    # F10 opens "Файл", Right "Вид" at its first entry, Down twice to "6
    # знаков после запятой", Enter; then Up from the first entry goes round
    # to the last, "Таблица…".
    stop_app
    "$involute" >"$work/app.log" 2>&1 &
    app_pid=$!
    main=$(wait_new_window)
    xdotool windowfocus --sync "$main"
    xdotool key --delay 150 --clearmodifiers F10 Right Down Down Return
    xdotool key --delay 150 --clearmodifiers F10 Right Up Return
    table=""
    for _ in $(seq 100); do
      table=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Таблица инволют$' 2>/dev/null | head -n1) || true
      [ -n "$table" ] && break
      sleep 0.05
    done
    [ -n "$table" ] || { echo "No table window appeared" >&2; exit 1; }
    read -r tx ty tw th < <(geometry "$table")
    echo "  table window at $tx,$ty, $tw x $th"
    # A window just mapped may not have painted yet, and black would be the
    # darkest of shoot's pictures.
    sleep 1
    shoot "$table" "table-$dpi.png"
  fi

  stop_app
  stop_xvfb
done
echo "Saved to $out"
