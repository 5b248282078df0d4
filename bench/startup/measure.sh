#!/usr/bin/env bash
# Start-up, peak memory and one keystroke of the program beside its floors, all
# measured in one run, interleaved (A B A B ...) and pinned to two cores.
#
#   bench/startup/measure.sh [-n RUNS] [-k REPS] [-c A,B] [-B BUILD_DIR] [-x PROGRAM]
#                            [-l LOCALE] [-s SETTLE_MS] [-f FONTS] qt|win32 [PROBE...]
#
#   qt      the Qt program against its floor bare_qt (qt/bare.cpp) under Xvfb,
#           each without a session bus (the address names a socket that does
#           not exist) and with a bus of its own ("/bus")
#   win32   involute.exe against the floors bare_win32 and fair_win32
#           (win32/bare.cpp, win32/fair.cpp) under wine on Xvfb
#   PROBE   ingredients joined by "+" (fonts+menus): the probe (qt/probe.cpp,
#           win32/probe.cpp) with them is measured beside the rest
#   -n RUNS       starts of each program (default 30), after one warm-up each
#   -k REPS       keystrokes: repetitions of gui_keystroke_bench's first three
#                 cases with random interleaving (qt), or rounds of the six
#                 inputs of keystroke_win32 (win32); default 30, 0 leaves them out
#   -c A,B        cores: A for the X server, wineserver, bus and timer, B (a
#                 list as taskset takes it) for the programs measured
#                 (default the machine's last two cores)
#   -B BUILD_DIR  the program's build tree, which also builds the floors
#                 (default build/startup-qt or build/startup-win32)
#   -x PROGRAM    measure this executable instead of the tree's program
#   -l LOCALE     LANG and LC_ALL of the Qt programs (default ru_RU.UTF-8)
#   -s SETTLE_MS  how long each program stays up after its map (default 600)
#   -f FONTS      the Qt programs' fonts: "test", the tests' own two families
#                 (scripts/test-fontconfig.sh, the default); "host", the
#                 machine's own fontconfig and every font it has, as a user's
#                 desktop; "both", each program under each, interleaved, the
#                 host's runs named with "/host" and compared with the floor's
#                 under the host's fonts
#
# Start-up (map_timer.c): exec to map, to first paint and to "painted", the end
# of the first burst of X damage events. Peak resident memory: GNU time. The
# Qt tree is the release preset with Debian's build flags; the Windows tree is
# the preset windows as it ships (Release, static), its exes stripped. Prints,
# for each figure and program, n, min, median and the ratio of its median to
# each floor's; the raw figures go to BUILD_DIR/runs.tsv.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/scripts/lib.sh"

runs=30 reps=30 cpus="$(($(nproc) - 2)),$(($(nproc) - 1))" build="" program="" locale=ru_RU.UTF-8
settle=600 fonts=test
while getopts "n:k:c:B:x:l:s:f:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    k) reps=$OPTARG ;;
    c) cpus=$OPTARG ;;
    B) build=$OPTARG ;;
    x) program=$(realpath "$OPTARG") ;;
    l) locale=$OPTARG ;;
    s) settle=$OPTARG ;;
    f) fonts=$OPTARG ;;
    *) usage "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
target=${1:-}
case $target in qt | win32) shift ;; *) usage "$0"; exit 2 ;; esac
case $runs in '' | *[!0-9]* | 0) echo "RUNS must be a positive number" >&2; exit 2 ;; esac
case $fonts in test | host | both) ;; *) echo "FONTS must be test, host or both" >&2; exit 2 ;; esac
cpu_a=${cpus%%,*} cpu_b=${cpus#*,}
build=$(mkdir -p "${build:-$root/build/startup-$target}" && realpath "${build:-$root/build/startup-$target}")

ensure_packages "${BENCH_PACKAGES[@]}"
[ "$target" = qt ] || ensure_packages "${WINDOWS_PACKAGES[@]}"
[ "$locale" != ru_RU.UTF-8 ] || ensure_locales ru_RU.UTF-8

echo "Building in $build ..."
cd "$root"
if [ "$target" = qt ]; then
  . packaging/buildflags.sh
  cmake --preset release -B "$build" "${INVOLUTE_BUILDFLAGS[@]}" >/dev/null
  cmake --build "$build" -j 4 --target involute bare_qt startup_probe gui_keystroke_bench >/dev/null
  exe_dir=$build/bench/startup/qt
  program=${program:-$build/app/involute}
else
  cmake --preset windows -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DINVOLUTE_BENCH=ON --no-warn-unused-cli >/dev/null
  cmake --build "$build" -j 4 --target involute bare_win32 fair_win32 probe_win32 keystroke_win32 >/dev/null
  exe_dir=$build/stripped
  mkdir -p "$exe_dir"
  for exe in "$build"/app/involute.exe "$build"/bench/startup/win32/*.exe; do
    x86_64-w64-mingw32-strip -o "$exe_dir/$(basename "$exe")" "$exe"
  done
  program=${program:-$exe_dir/involute.exe}
fi
cd - >/dev/null
[ -f "$program" ] || { echo "No program at $program" >&2; exit 1; }
timer=$build/map_timer
cc -O2 -o "$timer" "$here/map_timer.c" -lX11 -lXdamage

work=$(mktemp -d)
xvfb_pid="" bus_pid=""
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
cleanup() {
  [ "$target" = qt ] || timeout 20 "$wineserver" -k >/dev/null 2>&1 || true
  [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" || exit 1
taskset -apc "$cpu_a" "$xvfb_pid" >/dev/null

# The programs, floors first: name, environment, command line.
declare -A env cmd
names=()
add() { names+=("$1"); env[$1]=$2; cmd[$1]=$3; }
if [ "$target" = qt ]; then
  floors="bare"
  use_test_fonts "$work/fonts"  # the tests' own fonts and rendering settings
  export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb STARTUP_PROBE_ICONS="$root/packaging/icons"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset LANGUAGE WAYLAND_DISPLAY QT_SCALE_FACTOR QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING || true
  { read -r bus; read -r bus_pid; } < <(taskset -c "$cpu_a" dbus-daemon --session --fork \
    --print-address=1 --print-pid=1)
  # The font setups: "" the tests' fonts (FONTCONFIG_FILE), "/host" the
  # machine's own (the variable removed for that run).
  setups=("")
  [ "$fonts" = test ] || setups=(/host)
  [ "$fonts" != both ] || setups=("" /host)
  for f in "${setups[@]}"; do
    for b in "" /bus; do
      e="LANG=$locale LC_ALL=$locale DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus"
      [ -z "$b" ] || e="LANG=$locale LC_ALL=$locale DBUS_SESSION_BUS_ADDRESS=$bus"
      [ -z "$f" ] || e="-u FONTCONFIG_FILE $e"
      add "bare$b$f" "$e" "$exe_dir/bare_qt"
      add "involute$b$f" "$e" "$program"
      for set in "$@"; do add "probe:$set$b$f" "$e" "$exe_dir/startup_probe ${set//+/ }"; done
    done
  done
else
  floors="bare fair"
  export WINEPREFIX="$build/wineprefix"
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # The tests' own fonts, wine's crash debugger off (scripts/lib.sh).
  wine_prefix "$WINEPREFIX" "$build/test-fonts"
  # One wineserver and wine's own services for every run, as on a desktop
  # where wine already runs; started on core A.
  timeout 20 "$wineserver" -k </dev/null >/dev/null 2>&1 || true  # the one that made the prefix
  timeout 20 taskset -c "$cpu_a" "$wineserver" -p </dev/null >/dev/null 2>&1 || true
  taskset -c "$cpu_a" timeout 60 "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
  add bare "" "$wine $exe_dir/bare_win32.exe"
  add fair "" "$wine $exe_dir/fair_win32.exe"
  add involute "" "$wine $program"
  for set in "$@"; do
    words=${set//+/ }
    add "probe:$set" "" "$wine $exe_dir/probe_win32.exe ${words/icon/icon Z:${program//\//\\}}"
  done
fi

# run_one NAME: one measured start; appends its figures to the table.
run_one() {
  local name=$1 line
  line=$(env ${env[$name]} /usr/bin/time -f %M -o "$work/rss" taskset -c "$cpu_a" "$timer" \
    -s "$settle" -t 10000 taskset -c "$cpu_b" ${cmd[$name]} 2>>"$work/stderr" </dev/null) ||
    { echo "The run of $name failed: $line" >&2; tail -n 5 "$work/stderr" >&2; exit 1; }
  case $line in *closed=yes*) ;; *) echo "$name did not close cleanly: $line" >&2 ;; esac
  echo "$line $(tail -n 1 "$work/rss")" | awk -v n="$name" '{
    for (i = 1; i <= 3; i++) { split($i, kv, "="); sub(/_us$/, "", kv[1]); printf "%s\t%s_ms\t%.3f\n", n, kv[1], kv[2] / 1e3 }
    printf "%s\tpeak_MiB\t%.3f\n", n, $5 / 1024 }' >>"$work/runs"
}

echo "Load before: $(uptime)"
echo "Warm-up (not counted) ..."
for name in "${names[@]}"; do run_one "$name"; done
: >"$work/runs"
echo "Measuring $runs starts of each of ${names[*]}, pinned to cores $cpus ..."
n=${#names[@]}
for i in $(seq 0 $((runs - 1))); do  # each round starts with the next program
  for j in $(seq 0 $((n - 1))); do run_one "${names[$(((i + j) % n))]}"; done
done

if [ "$reps" -gt 0 ] && [ "$target" = qt ]; then
  echo "Keystrokes: $reps repetitions of each case, randomly interleaved ..."
  # Numbers in the C locale: Google Benchmark reads its flags and writes its
  # figures with the C library's, which QApplication sets from the environment.
  env -u LC_ALL LANG="$locale" LC_NUMERIC=C QT_QPA_PLATFORM=offscreen taskset -c "$cpu_b" \
    "$build/bench/gui_keystroke_bench" --benchmark_filter='BM_Keystroke/case:[0-2]/' \
    --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.05 --benchmark_format=csv 2>>"$work/stderr" | tr -d '"' |
    awk -F, '$1 ~ /^BM_Keystroke.*manual_time$/ && $5 == "us" {
      split($1, a, "[/:]"); printf "%s\tkey%s_%s_us\t%s\n", (a[7] == 1 ? "involute" : "bare"), a[3], (a[5] == 1 ? "painted" : "handled"), $3 }' |
    sort -s -t $'\t' -k2,2 >>"$work/runs"
elif [ "$reps" -gt 0 ]; then
  echo "Keystrokes: $reps rounds of the inputs, interleaved ..."
  args=()
  for name in bare fair involute; do read -r -a c <<<"${cmd[$name]}"; args+=("$name=Z:${c[1]//\//\\}"); done
  taskset -c "$cpu_b" timeout 900 "$wine" "$exe_dir/keystroke_win32.exe" "$reps" "${args[@]}" \
    </dev/null 2>>"$work/stderr" | tr -d '\r' >"$work/keys"
  grep '^#' "$work/keys" || { echo "The keystroke run failed:" >&2; tail -n 5 "$work/stderr" >&2; exit 1; }
  awk '!/^#/ { printf "%s\tkey_%s_us\t%s\n", $1, $2, $3 }' "$work/keys" >>"$work/runs"
fi
echo "Load after: $(uptime)"

cp "$work/runs" "$build/runs.tsv"
echo
fonts_said=""
[ "$target" != qt ] || fonts_said="; fonts: $fonts (the host has $(env -u FONTCONFIG_FILE fc-list | wc -l) font files)"
echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $target, LANG=$locale$fonts_said"
sort -t $'\t' -k1,1 -k2,2 -k3,3g "$work/runs" | awk -F'\t' -v floors="$floors" '
  NR == FNR { if (!((f = $2) in seen)) { seen[f]; fig[++nf] = f }
              if (!($1 in known)) { known[$1]; prog[++np] = $1 }; next }
  { k = $2 SUBSEP $1; v[k, ++c[k]] = $3 }
  function median(k) { return c[k] % 2 ? v[k, (c[k] + 1) / 2] : (v[k, c[k] / 2] + v[k, c[k] / 2 + 1]) / 2 }
  END {
    nfl = split(floors, fl, " ")
    printf "%-16s %-28s %5s %10s %10s", "figure", "program", "n", "min", "median"
    for (i = 1; i <= nfl; i++) printf " %8s", "/ " fl[i]
    printf "\n"
    for (f = 1; f <= nf; f++) for (p = 1; p <= np; p++) {
      k = fig[f] SUBSEP prog[p]
      if (!(k in c)) continue
      printf "%-16s %-28s %5d %10.3f %10.3f", fig[f], prog[p], c[k], v[k, 1], median(k)
      s = index(prog[p], "/") ? substr(prog[p], index(prog[p], "/")) : ""
      for (i = 1; i <= nfl; i++) {
        fk = fig[f] SUBSEP fl[i] s
        if (fk in c) printf " %7.2fx", median(k) / median(fk); else printf " %8s", "-"
      }
      printf "\n"
    }
  }' "$work/runs" -
echo "Raw figures: $build/runs.tsv"
