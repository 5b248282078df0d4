#!/usr/bin/env bash
# Cross-compiles the Windows program (the native Win32 window), the numeric
# core, the platform layer and all their tests for 64-bit Windows with
# MinGW-w64, and runs the tests under wine, once with the Russian and once with
# the English user locale, and the window tests once more with wine answering
# as Windows 7; the window tests on a private Xvfb display, and the layout test
# once more at 120 dpi. Exits non-zero on any failure.
#
#   scripts/test-windows.sh                        # build dir build/windows
#   BUILD_DIR=build-win scripts/test-windows.sh    # relative or absolute
#
# The configuration is the preset windows (CMakePresets.json), Release as
# the program ships, which scripts/build-windows.sh shares (./test builds the
# folder with `scripts/build-windows.sh --with-tests` first, and this script
# finds it built).
#
# Every wine call is bounded by a timeout, so a stuck wine cannot hang the run.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

ensure_packages "${WINDOWS_PACKAGES[@]}"
ensure_locales ru_RU.UTF-8 en_US.UTF-8

mkdir -p "${BUILD_DIR:-build/windows}"
build=$(cd "${BUILD_DIR:-build/windows}" && pwd)
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
start=$(now)

# The preset windows: GoogleTest built from Debian's source for the target; the
# tests that need MPFR (none for MinGW in Debian) left out; each GoogleTest
# executable one CTest test, so that building needs no wine and each
# executable starts under wine once a run.
cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" -j "$(build_jobs)"
echo "Windows build: $(since "$start") s"

# Windows' own DLLs only: the program must run on a bare Windows.
imports=$(x86_64-w64-mingw32-objdump -p "$build/app/involute.exe" | awk '/DLL Name:/ { print $3 }')
echo "involute.exe imports: $(echo $imports)"
foreign=$(echo "$imports" | grep -viE '^(kernel32|user32|gdi32|comctl32|msvcrt|advapi32|shell32|ole32|uxtheme)\.dll$' || true)
[ -z "$foreign" ] || { echo "involute.exe imports DLLs that are not Windows' own: $foreign" >&2; exit 1; }

# A display of its own for the windows, and a private prefix under the build
# directory (wine_prefix in scripts/lib.sh): no debug output, no offer to
# install Mono or Gecko, the tests' own fonts (the configuration the build
# writes for the tests, build/windows/test-fonts), and wine's crash debugger
# off, so that a test that crashes fails at once with the exception's code and
# address.
export WINEPREFIX="$build/wineprefix" WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY
xvfb_pid=""
# One server for all the test processes, and with it wine's own background
# services; `wineserver -k` ends both, for this prefix only, when this script
# ends, and then the display goes. Every wine process that may start those
# services gets /dev/null for its input and output: a service that inherited
# the caller's pipe would keep it open after the script has ended.
trap 'timeout 20 "$wineserver" -k >/dev/null 2>&1 || true; [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT
start_xvfb "$build"
t=$(now)
made=$(cat "$build/wineprefix/involute-prefix.stamp" 2>/dev/null || true)
wine_prefix "$build/wineprefix" "$build/test-fonts"
[ "$made" = "$(cat "$WINEPREFIX/involute-prefix.stamp")" ] || echo "wine prefix created: $(since "$t") s"
timeout 20 "$wineserver" -p </dev/null >/dev/null 2>&1 || true  # may run already
reg() { timeout 60 "$wine" reg add "$@" /f </dev/null >/dev/null 2>&1; }
# The windows live in wine's own desktop window: without a window manager,
# wine would wait two seconds for one each time a window is hidden. The
# desktop is made when the server starts, so a new setting restarts it.
if ! grep -q '"Desktop"="Default"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  reg 'HKCU\Software\Wine\Explorer' /v Desktop /d Default
  reg 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024
  timeout 20 "$wineserver" -k >/dev/null 2>&1 || true
  timeout 20 "$wineserver" -w >/dev/null 2>&1 || true
  timeout 20 "$wineserver" -p </dev/null >/dev/null 2>&1 || true
fi
log_pixels() { reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1"; }
log_pixels 96  # also after a run that ended at 120
t=$(now)
timeout 60 "$wine" "$build/tests/platform/platform_test.exe" --gtest_list_tests \
  </dev/null >/dev/null 2>&1
echo "wine first start: $(since "$t") s"

# <Unix locale for wine> <expected decimal and thousands separators, hex>
# <the Windows version wine answers as>: the last run, the window tests only,
# as Windows 7, the oldest version the program runs on.
for run in "ru_RU.UTF-8 2C A0 win10" "en_US.UTF-8 2E 2C win10" "en_US.UTF-8 2E 2C win7"; do
  read -r locale decimal thousands version <<<"$run"
  reg 'HKCU\Software\Wine' /v Version /d "$version"
  only=()
  [ "$version" = win10 ] || only=(-L gui)
  echo "== under wine as $(timeout 30 "$wine" cmd /c ver </dev/null 2>/dev/null | tr -d '\r' | grep -m1 .), user locale $locale${only:+, the window tests}"
  log="$build/ctest-$locale-$version.log"
  run_ctest() {
    LC_ALL=$locale INVOLUTE_EXPECTED_SEPARATORS="$decimal $thousands" \
      ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(build_jobs)" --timeout 120 \
      "${only[@]}" "$@"
  }
  if ! run_ctest >"$log" 2>&1; then
    # On a loaded machine a wine process now and then fails to start at all
    # (it exits at once, printing nothing). The failed tests run once more;
    # a test that fails again fails the run, and a rerun is always reported.
    grep -v ' Passed ' "$log"
    echo "-- running the failed tests once more under wine"
    if ! run_ctest --rerun-failed >"$log.rerun" 2>&1; then
      grep -v ' Passed ' "$log.rerun"
      exit 1
    fi
    grep -E 'tests passed' "$log.rerun"
  fi
  grep -E 'tests passed|Total Test time' "$log"

  # Both windows at 120 dpi, wine's LogPixels as the display settings set it.
  log_pixels 120
  if ! LC_ALL=$locale INVOLUTE_TEST_DPI=120 timeout 120 "$wine" \
      "$build/tests/win32/layout_test.exe" </dev/null >"$build/layout-120-$locale-$version.log" 2>&1; then
    log_pixels 96
    cat "$build/layout-120-$locale-$version.log"
    echo "the layout at 120 dpi failed" >&2
    exit 1
  fi
  log_pixels 96
  # A wine process whose server is ended under it may exit with 0 halfway:
  # only GoogleTest's last line says that every test ran and passed.
  passed=$(grep -E '^\[  PASSED  \]' "$build/layout-120-$locale-$version.log") ||
    { cat "$build/layout-120-$locale-$version.log"; echo "the layout at 120 dpi did not finish" >&2; exit 1; }
  echo "layout at 120 dpi: $passed"
done
reg 'HKCU\Software\Wine' /v Version /d win10
echo "Windows tests: $(since "$start") s in all"
