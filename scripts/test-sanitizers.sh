#!/usr/bin/env bash
# Builds the whole project (core, linked fields, window, tests) with
# AddressSanitizer and UndefinedBehaviorSanitizer in build/asan and runs every
# test there. Any sanitizer report aborts its test, so it fails the run.
# Benchmarks are left out: they measure, they test nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

ensure_packages "${TEST_PACKAGES[@]}"
ensure_locales ru_RU.UTF-8 en_US.UTF-8

# The preset asan (CMakePresets.json): INVOLUTE_SANITIZE with float-cast-overflow,
# which is not part of GCC's "undefined": a cast of an extended value that
# does not fit its integer type is undefined behaviour all the same.
build=build/asan
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(build_jobs)"

# halt_on_error: the first report ends the process with a failing status.
# Leaks are reported too: the program frees what it makes. LeakSanitizer
# needs ptrace, which some containers forbid; there it is turned off, loudly,
# rather than failing every test.
leaks=1
if ASAN_OPTIONS=detect_leaks=1 "$build/tests/platform/fp_setting_test" --gtest_list_tests 2>&1 >/dev/null |
  grep -q 'LeakSanitizer has encountered a fatal error'; then
  echo "LeakSanitizer cannot run here (no ptrace); leak detection is off." >&2
  leaks=0
fi
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=$leaks:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --preset asan -j "$(build_jobs)"
