#!/usr/bin/env bash
# What each ingredient of the calculator's start-up costs on top of the bare
# program: start-up time and peak memory of startup_probe (bare/probe.cpp)
# with one ingredient at a time, interleaved with the bare program, under one
# Xvfb. Run measure.sh first (or give the same -B): it builds the programs.
#
#   bench/startup/ingredients.sh [-n RUNS] [-B BUILD_DIR] [-s SETTLE_MS] [SET...]
#
# Each SET is one probe run's ingredients, joined by "+" (default: each
# ingredient alone, then the ones the calculator has, together). Prints, per
# set, the medians and their differences from the bare program's.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/scripts/lib.sh"

runs=15 build="$root/build/startup" settle=500
while getopts "n:B:s:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    B) build=$OPTARG ;;
    s) settle=$OPTARG ;;
    *) usage "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
sets=("$@")
[ ${#sets[@]} -gt 0 ] || sets=(icon-addfile icon-png icon-small fonts menus about style
                              icon-addfile+fonts+menus+about+style icon-small+fonts+menus+about)

ensure_packages "${BENCH_PACKAGES[@]}"
cmake -S "$here/bare" -B "$build/bare" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/bare" -j "$(build_jobs)" >/dev/null
timer="$build/bare/map_timer" probe="$build/bare/startup_probe"
export STARTUP_PROBE_ICONS="$root/packaging/icons"

work=$(mktemp -d)
use_test_fonts "$work/fonts"  # the tests' own fonts, as every program measured draws
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work" || exit 1
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING || true

# run_one LABEL ARG...: one start of the probe; appends "LABEL map_us kib".
run_one() {
  local label=$1 line
  shift
  line=$(/usr/bin/time -f %M -o "$work/rss" "$timer" -s "$settle" "$probe" "$@" 2>>"$work/stderr") ||
    { echo "The run of $label failed:" >&2; tail -n 5 "$work/stderr" >&2; exit 1; }
  local us=${line#map_us=}; us=${us%% *}
  echo "$label $us $(tail -n1 "$work/rss")" >>"$work/runs"
}
median() {
  awk -v l="$1" '$1 == l { print $'"$2"' }' "$work/runs" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

run_one bare; : >"$work/runs"
printf '%-40s %9s %9s %9s %9s\n' "ingredients ($runs runs each)" "map ms" "+ms" "peak MiB" "+MiB"
for set in "${sets[@]}"; do
  read -r -a args <<<"${set//+/ }"
  run_one "$set" "${args[@]}"   # warm-up for this set, not counted
  sed -i '$d' "$work/runs"
  for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then run_one bare; run_one "$set" "${args[@]}"
    else run_one "$set" "${args[@]}"; run_one bare; fi
  done
  bt=$(median bare 2) bm=$(median bare 3) st=$(median "$set" 2) sm=$(median "$set" 3)
  awk -v s="$set" -v bt="$bt" -v bm="$bm" -v st="$st" -v sm="$sm" 'BEGIN {
    printf "%-40s %9.1f %+9.1f %9.2f %+9.2f\n", s, st / 1e3, (st - bt) / 1e3, sm / 1024, (sm - bm) / 1024 }'
  : >"$work/runs"
done
