#!/usr/bin/env bash
# Start-up time and peak memory of the calculator against a bare Qt 6 program
# (one QMainWindow with one QLineEdit), side by side in one run under Xvfb.
#
#   bench/startup/measure.sh [-n RUNS] [-B BUILD_DIR] [-x INVOLUTE] [-s SETTLE_MS] [-l LOCALE]
#
#   -n RUNS       runs of each program, interleaved (default 20), after one
#                 warm-up run of each that is not counted
#   -B BUILD_DIR  where the bare program, the timer and (without -x) the
#                 calculator are built (default build/startup)
#   -x INVOLUTE   measure this executable instead of building one
#   -s SETTLE_MS  how long each program stays up after its window is mapped,
#                 so that its first paint counts towards the peak (default 500)
#   -l LOCALE     LANG and LC_ALL of both programs (default ru_RU.UTF-8, a
#                 Russian desktop's: the calculator loads Qt's Russian
#                 translation; C.UTF-8 measures it without one)
#
# Time: from just before exec to the MapNotify of the program's top-level
# window (map_timer.c). Memory: peak resident set, /usr/bin/time -f %M around
# the timer (the timer itself stays below 2 MiB, so the peak is the
# program's). Both programs are built with the same compiler, build type and
# Qt, and run with the same environment on the same X server. Prints the
# median, the quartiles and the extremes of each figure, and the ratios of the
# medians; the raw runs go to BUILD_DIR/startup-runs.tsv.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/scripts/lib.sh"

runs=20 build="$root/build/startup" involute="" settle=500 locale=ru_RU.UTF-8
while getopts "n:B:x:s:l:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    B) build=$OPTARG ;;
    x) involute=$OPTARG ;;
    s) settle=$OPTARG ;;
    l) locale=$OPTARG ;;
    *) usage "$0"; exit 2 ;;
  esac
done
case $runs in '' | *[!0-9]* | 0) echo "RUNS must be a positive number" >&2; exit 2 ;; esac

ensure_packages "${BENCH_PACKAGES[@]}"
type=RelWithDebInfo

echo "Building the bare program and the timer in $build/bare ..."
cmake -S "$here/bare" -B "$build/bare" -G Ninja -DCMAKE_BUILD_TYPE=$type >/dev/null
cmake --build "$build/bare" -j "$(build_jobs)" >/dev/null
bare="$build/bare/bare_qt" timer="$build/bare/map_timer"

if [ -z "$involute" ]; then
  echo "Building the calculator in $build/involute ..."
  cmake -S "$root" -B "$build/involute" -G Ninja -DCMAKE_BUILD_TYPE=$type \
    -DBUILD_TESTING=OFF -DINVOLUTE_BENCH=OFF >/dev/null
  cmake --build "$build/involute" -j "$(build_jobs)" --target involute >/dev/null
  involute="$build/involute/app/involute"
fi
[ -x "$involute" ] || { echo "No executable at $involute" >&2; exit 1; }

work=$(mktemp -d)
use_test_fonts "$work/fonts"  # the tests' own fonts, as every program measured draws
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" || exit 1
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset LANGUAGE WAYLAND_DISPLAY QT_SCALE_FACTOR QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING || true

# run_one NAME EXE: one measured start; appends "NAME map_us maxrss_kib" to
# the table.
run_one() {
  local name=$1 exe=$2 line
  line=$(LANG=$locale LC_ALL=$locale \
    /usr/bin/time -f %M -o "$work/rss" "$timer" -s "$settle" "$exe" 2>>"$work/stderr") ||
    { echo "The run of $name failed:" >&2; tail -n 5 "$work/stderr" >&2; exit 1; }
  case $line in *closed=yes*) ;; *) echo "$name did not close cleanly: $line" >&2 ;; esac
  local us=${line#map_us=}; us=${us%% *}
  echo "$name $us $(tail -n1 "$work/rss")" >>"$work/runs"
}

echo "Warm-up (not counted) ..."
run_one bare "$bare"; run_one involute "$involute"
: >"$work/runs"
echo "Measuring $runs runs of each on $DISPLAY ..."
for i in $(seq "$runs"); do
  # Alternate who goes first so that neither always runs on a warmer cache.
  if [ $((i % 2)) -eq 1 ]; then
    run_one bare "$bare"; run_one involute "$involute"
  else
    run_one involute "$involute"; run_one bare "$bare"
  fi
done
{ printf 'program\tmap_us\tmaxrss_kib\n'; tr ' ' '\t' <"$work/runs"; } >"$build/startup-runs.tsv"

# stats NAME COLUMN: "median q1 q3 min max" of one figure of one program.
stats() {
  awk -v n="$1" '$1 == n { print $'"$2"' }' "$work/runs" | sort -n | awk '
    { v[NR] = $1 }
    function q(p,  h, l) { h = (NR - 1) * p + 1; l = int(h); return v[l] + (h - l) * (v[l + (l < NR)] - v[l]) }
    END { printf "%s %s %s %s %s\n", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}

read -r bt bt1 bt3 btmin btmax < <(stats bare 2)
read -r it it1 it3 itmin itmax < <(stats involute 2)
read -r bm bm1 bm3 bmmin bmmax < <(stats bare 3)
read -r im im1 im3 immin immax < <(stats involute 3)

echo
echo "$runs runs each, interleaved, LANG=LC_ALL=$locale; median [quartiles] (min-max)"
awk -v bt="$bt" -v bt1="$bt1" -v bt3="$bt3" -v btmin="$btmin" -v btmax="$btmax" \
    -v it="$it" -v it1="$it1" -v it3="$it3" -v itmin="$itmin" -v itmax="$itmax" \
    -v bm="$bm" -v bm1="$bm1" -v bm3="$bm3" -v bmmin="$bmmin" -v bmmax="$bmmax" \
    -v im="$im" -v im1="$im1" -v im3="$im3" -v immin="$immin" -v immax="$immax" 'BEGIN {
  f = "%-9s %6.1f ms [%5.1f-%5.1f] (%5.1f-%5.1f)   %5.1f MiB [%4.1f-%4.1f] (%4.1f-%4.1f)\n"
  printf "%-9s %-37s %s\n", "", "exec to window mapped", "peak resident memory"
  printf f, "bare", bt/1e3, bt1/1e3, bt3/1e3, btmin/1e3, btmax/1e3, bm/1024, bm1/1024, bm3/1024, bmmin/1024, bmmax/1024
  printf f, "involute", it/1e3, it1/1e3, it3/1e3, itmin/1e3, itmax/1e3, im/1024, im1/1024, im3/1024, immin/1024, immax/1024
  printf "%-9s %6.2fx %30s %5.2fx\n", "ratio", it/bt, "", im/bm
  printf "target    within 1.10x: time %s, memory %s\n", (it/bt <= 1.1 ? "met" : "MISSED"), (im/bm <= 1.1 ? "met" : "MISSED")
}'
echo "Raw runs: $build/startup-runs.tsv"
