#!/usr/bin/env bash
# Cross-compiles the toolkit-free parts (computation/, fields/, design/, the
# platform layer) and all their tests for 64-bit ARM Linux, where the core
# computes in SoftExtended, and runs the tests under qemu-user. Exits non-zero
# on any failure.
#
#   scripts/test-arm64.sh                          # build dir build/arm64
#   BUILD_DIR=build-arm scripts/test-arm64.sh      # relative or absolute
#
# The configuration is the preset arm64 (CMakePresets.json, toolchain file
# cmake/aarch64-linux-gnu.cmake). Every test is bounded by a timeout, so a
# stuck emulator cannot hang the run.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

ensure_architecture arm64
ensure_packages "${ARM64_PACKAGES[@]}"
ensure_locales ru_RU.UTF-8 en_US.UTF-8

mkdir -p "${BUILD_DIR:-build/arm64}"
build=$(cd "${BUILD_DIR:-build/arm64}" && pwd)
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
start=$(now)

cmake --preset arm64 -B "$build" >/dev/null
cmake --build "$build" -j "$(build_jobs)"
file "$build/tests/computation/number_text_test" | grep -q 'ARM aarch64' ||
  { echo "the arm64 build made no AArch64 executables" >&2; exit 1; }
echo "arm64 build: $(since "$start") s"

# No core files: qemu writes one for each aborting process, death tests
# included. The death tests start the test program anew instead of forking
# it: a fork of the emulator's threads can hang. The tests checked against
# MPFR draw a tenth of their sweeps and random samples here (at full size
# they take some 190 s under qemu, the rounding tests 100 s each): the host's
# build checks every sample, and the same-digits stage checks that this
# build gives the host's bits. The timeout leaves room for the longest tests
# on a loaded machine.
ulimit -c 0
t=$(now)
GTEST_DEATH_TEST_STYLE=threadsafe INVOLUTE_SAMPLE_DIVISOR=10 \
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(build_jobs)" --timeout 300
echo "arm64 tests under qemu: $(since "$t") s, $(since "$start") s in all"
