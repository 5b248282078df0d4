#!/usr/bin/env bash
# Start-up time and peak memory of involute.exe against a bare Win32 program
# (one window with one EDIT, bare.cpp), side by side in one run under wine on
# one Xvfb; then the time of one keystroke in both windows (keystroke.cpp).
# Given INGREDIENTS, it prices those instead: the bare program against the
# probe (probe.cpp) with each set of ingredients, such as comctl+menu, or
# manifest+comctl (the probe with the calculator's manifest); "icon" loads
# the calculator's own icon from involute.exe; "probe" is the probe with none
# (the bare program, but importing COMCTL32.dll); "involute" is the calculator.
#
#   bench/startup/win32/measure.sh [-n RUNS] [-k ROUNDS] [-B BUILD_DIR] [-x INVOLUTE_EXE]
#                                  [-s SETTLE_MS] [INGREDIENTS...]
#
#   -n RUNS          runs of each program, interleaved (default 20), after one
#                    warm-up run of each that is not counted
#   -k ROUNDS        rounds of the keystroke timer's inputs (default 50, 1000
#                    keys in each window; 0 leaves the keystrokes out)
#   -B BUILD_DIR     where the bare program, the timer, the wine prefix and
#                    (without -x) the calculator are built (default build/startup-win32)
#   -x INVOLUTE_EXE  measure this involute.exe instead of building one
#                    (scripts/build-windows.sh BUILD_DIR/involute)
#   -s SETTLE_MS     how long each program stays up after its window is mapped,
#                    so that its first paint counts towards the peak (default 500)
#
# Both exes: the same MinGW-w64 toolchain file, Release, static, stripped.
# Time: from just before exec of `wine64 PROGRAM.exe` to the MapNotify of the
# program's top-level X window (../map_timer.c: wine's X11 driver sets
# _NET_WM_PID to the process that runs the exe, the one the timer forked).
# Memory: that process's peak resident set (wait4's ru_maxrss, the VmHWM of
# /proc/PID/status at its end). One wineserver, started beforehand, serves
# every run, as on a desktop where wine already runs; it is not counted.
# The window is closed with WM_DELETE_WINDOW, which wine turns into WM_CLOSE.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
. "$root/scripts/lib.sh"

runs=20 rounds=50 build="$root/build/startup-win32" involute="" settle=500
while getopts "n:k:B:x:s:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    k) rounds=$OPTARG ;;
    B) build=$OPTARG ;;
    x) involute=$OPTARG ;;
    s) settle=$OPTARG ;;
    *) usage "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
case $runs in '' | *[!0-9]* | 0) echo "RUNS must be a positive number" >&2; exit 2 ;; esac

ensure_packages "${WINDOWS_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
mkdir -p "$build"
build=$(cd "$build" && pwd)

echo "Building the bare program and the timer in $build ..."
cmake -S "$here" -B "$build/bare" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build/bare" -j "$(build_jobs)" >/dev/null
bare="$build/bare.exe"
x86_64-w64-mingw32-strip -o "$bare" "$build/bare/bare_win32.exe"
cc -O2 -o "$build/map_timer" "$here/../map_timer.c" -lX11
timer="$build/map_timer"

if [ -z "$involute" ]; then
  echo "Building the calculator in $build/involute ..."
  "$root/scripts/build-windows.sh" "$build/involute" >/dev/null
  involute="$build/involute/involute.exe"
fi
[ -f "$involute" ] || { echo "No executable at $involute" >&2; exit 1; }
involute=$(cd "$(dirname "$involute")" && pwd)/$(basename "$involute")

work=$(mktemp -d)
xvfb_pid=""
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() {
  timeout 20 "$wineserver" -k >/dev/null 2>&1 || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" || exit 1
wine_prefix "$WINEPREFIX" "$build/fonts"  # the tests' own fonts, crash debugger off
timeout 20 "$wineserver" -p </dev/null >/dev/null 2>&1 || true

# The programs measured, and the command line of each.
declare -A command
names=(bare)
command[bare]=$bare
if [ $# -eq 0 ]; then
  names+=(involute)
  command[involute]=$involute
fi
for set in "$@"; do
  names+=("$set")
  if [ "$set" = involute ]; then command[involute]=$involute; continue; fi
  exe="$build/bare/probe_win32.exe" words=""
  for word in ${set//+/ }; do
    case $word in
      manifest) exe="$build/bare/probe_manifest_win32.exe" ;;
      icon) words+=" icon Z:${involute//\//\\}" ;;
      comctl | menu | fonts | about) words+=" $word" ;;
      probe) ;;  # the probe alone: the bare program importing COMCTL32.dll
      *) echo "Unknown ingredient: $word" >&2; exit 2 ;;
    esac
  done
  command[$set]="$exe$words"
done

# run_one NAME: one measured start; appends "NAME map_us maxrss_kib".
run_one() {
  local name=$1 line args
  read -r -a args <<<"${command[$name]}"
  line=$(timeout 60 "$timer" -s "$settle" -t 10000 "$wine" "${args[@]}" 2>>"$work/stderr" </dev/null) ||
    { echo "The run of $name failed: $line" >&2; tail -n 5 "$work/stderr" >&2; exit 1; }
  case $line in *closed=yes*) ;; *) echo "$name did not close cleanly: $line" >&2 ;; esac
  local us=${line#map_us=} kib=${line#*maxrss_kib=}
  echo "$name ${us%% *} ${kib%% *}" >>"$work/runs"
}

echo "Warm-up (not counted) ..."
for name in "${names[@]}"; do run_one "$name"; done
: >"$work/runs"
echo "Measuring $runs runs of each on $DISPLAY ..."
# Each round starts with the next program, so that none always runs first.
n=${#names[@]}
for i in $(seq 0 $((runs - 1))); do
  for j in $(seq 0 $((n - 1))); do run_one "${names[$(((i + j) % n))]}"; done
done
{ printf 'program\tmap_us\tmaxrss_kib\n'; tr ' ' '\t' <"$work/runs"; } >"$build/startup-runs.tsv"

# summary NAME COLUMN SCALE UNIT: "median [q1-q3] (min-max)" of one figure.
summary() {
  awk -v n="$1" '$1 == n { print $'"$2"' }' "$work/runs" | sort -n | awk -v s="$3" -v u="$4" '
    { v[NR] = $1 / s }
    function q(p,  h, l) { h = (NR - 1) * p + 1; l = int(h); return v[l] + (h - l) * (v[l + (l < NR)] - v[l]) }
    END { printf "%.1f %s [%.1f-%.1f] (%.1f-%.1f)", q(0.5), u, q(0.25), q(0.75), v[1], v[NR] }'
}
median() { summary "$@" | cut -d' ' -f1; }

echo
echo "$runs runs each, interleaved; median [quartiles] (min-max)"
printf '%-24s %-40s %-40s %s\n' "" "exec to window mapped" "peak resident memory" "against bare"
for p in "${names[@]}"; do
  printf '%-24s %-40s %-40s %s\n' "$p" "$(summary "$p" 2 1000 ms)" "$(summary "$p" 3 1024 MiB)" \
    "$(awk -v bt="$(median bare 2 1 '')" -v t="$(median "$p" 2 1 '')" \
           -v bm="$(median bare 3 1 '')" -v m="$(median "$p" 3 1 '')" 'BEGIN {
         printf "%+.1f ms %+.2f MiB (%.2fx, %.2fx)", (t - bt) / 1000, (m - bm) / 1024, t / bt, m / bm }')"
done
[ $# -eq 0 ] || { echo "Raw runs: $build/startup-runs.tsv"; exit 0; }
awk -v bt="$(median bare 2 1 '')" -v it="$(median involute 2 1 '')" \
    -v bm="$(median bare 3 1 '')" -v im="$(median involute 3 1 '')" 'BEGIN {
  printf "target    within 1.10x: time %s, memory %s\n", (it / bt <= 1.1 ? "met" : "MISSED"), (im / bm <= 1.1 ? "met" : "MISSED")
}'
printf 'sizes     bare.exe %d bytes, involute.exe %d bytes\n' "$(stat -c %s "$bare")" "$(stat -c %s "$involute")"
echo "Raw runs: $build/startup-runs.tsv"

[ "$rounds" -gt 0 ] || exit 0
echo
echo "One keystroke, $rounds rounds of the timer's inputs typed into the focused field:"
for p in involute bare; do
  [ $p = bare ] && exe=$bare || exe=$involute
  echo "$p:"
  timeout 600 "$wine" "$build/bare/keystroke_win32.exe" "Z:${exe//\//\\}" "$rounds" \
    </dev/null 2>&1 | tr -d '\r' | sed 's/^/  /'
done
