#!/usr/bin/env bash
# Cross-compiles the numeric core, the platform layer and their tests for
# 64-bit Windows with MinGW-w64, and runs the tests under wine, once with the
# Russian and once with the English user locale. Exits non-zero on any failure.
#
#   scripts/test-windows.sh            # build dir build/windows
#   BUILD_DIR=build-win scripts/test-windows.sh
#
# The window is not built here (no Qt for MinGW in Debian); see docs/windows.md.
# Every wine call is bounded by a timeout, so a stuck wine cannot hang the run.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

ensure_packages "${WINDOWS_PACKAGES[@]}"
ensure_locales ru_RU.UTF-8 en_US.UTF-8

build=${BUILD_DIR:-build/windows}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
start=$(now)

# GoogleTest is built from Debian's source for the target; the tests that need
# MPFR (none for MinGW in Debian) are left out; tests are listed when ctest
# runs, so that building needs no wine.
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DINVOLUTE_GUI=OFF -DINVOLUTE_BENCH=OFF -DINVOLUTE_MPFR_TESTS=OFF \
  -DINVOLUTE_GTEST_SOURCE_DIR=/usr/src/googletest \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
cmake --build "$build" -j "$(jobs)"
echo "Windows build: $(since "$start") s"

# A private prefix under the build directory, no debug output, no display, and
# no offer to install Mono or Gecko.
export WINEPREFIX="$PWD/$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# One server for all the test processes, and with it wine's own background
# services; `wineserver -k` ends both, for this prefix only, when this script
# ends. Every wine process that may start those services gets /dev/null for
# its input and output: a service that inherited the caller's pipe would keep
# it open after the script has ended.
trap 'timeout 20 "$wineserver" -k >/dev/null 2>&1 || true' EXIT
timeout 20 "$wineserver" -p </dev/null >/dev/null 2>&1 || true  # may run already
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  t=$(now)
  timeout 180 "$wine" wineboot -i </dev/null >/dev/null 2>&1 ||
    { echo "wineboot failed or timed out" >&2; exit 1; }
  echo "wine prefix created: $(since "$t") s"
fi
t=$(now)
timeout 60 "$wine" "$build/tests/platform/platform_test.exe" --gtest_list_tests \
  </dev/null >/dev/null 2>&1
echo "wine first start: $(since "$t") s"

# <Unix locale for wine> <expected decimal and thousands separators, hex>
for run in "ru_RU.UTF-8 2C A0" "en_US.UTF-8 2E 2C"; do
  read -r locale decimal thousands <<<"$run"
  echo "== under wine, user locale $locale"
  log="$build/ctest-$locale.log"
  run_ctest() {
    LC_ALL=$locale INVOLUTE_EXPECTED_SEPARATORS="$decimal $thousands" \
      ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(jobs)" --timeout 60 "$@"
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
done
echo "Windows tests: $(since "$start") s in all"
