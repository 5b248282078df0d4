#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, clang, ASan + UBSan) in build/fuzz and
# runs each for FUZZ_SECONDS seconds (default 30), all at once, starting from
# a copy of its committed seed corpus (fuzz/corpus/<target>/ is never
# written). Fails if any target finds a crash, a failed check, a leak or an
# input that takes longer than FUZZ_TIMEOUT seconds (default 10); the input
# is kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

ensure_packages "${FUZZ_PACKAGES[@]}"

seconds=${FUZZ_SECONDS:-30}
timeout=${FUZZ_TIMEOUT:-10}
build=build/fuzz
cmake --preset fuzz >/dev/null  # CMakePresets.json: clang, INVOLUTE_FUZZ, the sanitizers
cmake --build --preset fuzz -j "$(build_jobs)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"

# Leaks count as failures, except where LeakSanitizer cannot run at all (it
# needs ptrace, which some containers forbid): then it is turned off, loudly.
leaks=1
mkdir "$work/empty"
if "$build/fuzz/read_number_fuzz" -runs=0 "$work/empty" 2>&1 | grep -q 'LeakSanitizer has encountered a fatal error'; then
  echo "LeakSanitizer cannot run here (no ptrace); leak detection is off." >&2
  leaks=0
fi

# target max_len extra-options...
targets=(
  "read_number 100000 -dict=$PWD/fuzz/read_number.dict"
  "read_dms 16384 -dict=$PWD/fuzz/read_dms.dict"
  "format_number 18"
  "find_alfa 16"
  "linked_fields 4096"
  "table_model 16384 -dict=$PWD/fuzz/read_dms.dict"
)
pids=()
names=()
for target in "${targets[@]}"; do
  read -r name max_len extra <<<"$target"
  mkdir -p "$work/$name"
  cp fuzz/corpus/"$name"/* "$work/$name/"
  "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout="$timeout" -max_len="$max_len" \
    -print_final_stats=1 -detect_leaks="$leaks" -artifact_prefix="$PWD/$build/artifacts/$name-" ${extra:+"$extra"} \
    "$work/$name" >"$work/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
    echo "fuzz $name: ${runs:-?} inputs in ${seconds} s, no failure"
  else
    failed=1
    echo "fuzz $name: FAILED" >&2
    grep -v '^#' "$work/$name.log" | tail -40 >&2
  fi
done
exit $failed
