#!/usr/bin/env bash
# Runs a test program on a private Xvfb managed by openbox, as a user's
# desktop would run the program: QT_QPA_PLATFORM=xcb, a real window manager
# that frames, places and reparents the windows.
#
#   tests/qt/under_openbox.sh TEST_PROGRAM [ARG...]
#
# The screen is 1280x1024 unless XVFB_SCREEN gives another (1600x1200x24);
# Qt scales by UNDER_OPENBOX_SCALE_FACTOR when it is set, by nothing else.
#
# Exits 77 (CTest's SKIP_RETURN_CODE) when Xvfb or openbox is not installed;
# otherwise the test program's own exit status is the result.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib.sh"

for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid="" wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The tests' own fonts, for the window manager's titles too, unless the
# caller (CTest) names them already.
[ -n "${FONTCONFIG_FILE:-}" ] || use_test_fonts "$work/fonts" || exit 1
start_xvfb "$work" || exit 1
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is ready once it has claimed the root window
# (_NET_SUPPORTING_WM_CHECK); up to 10 s.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm_pid" 2>/dev/null || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
  { echo "openbox did not claim the screen:"; cat "$work/openbox.log"; exit 1; }

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING || true
[ -z "${UNDER_OPENBOX_SCALE_FACTOR:-}" ] || export QT_SCALE_FACTOR=$UNDER_OPENBOX_SCALE_FACTOR
"$@"
status=$?
exit "$status"
