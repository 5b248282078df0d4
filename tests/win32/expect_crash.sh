#!/usr/bin/env bash
# A test of the test harness: PROGRAM, which crashes on purpose with an access
# violation, run by EMULATOR (wine) in the tests' prefix, must end within 10
# seconds with the status of that exception (its code 0xC0000005, of which a
# process's status keeps the low byte: 5), and wine must have said what
# happened and where. Then any test that crashes fails at once, with its
# cause, instead of waiting for a debugger until its timeout.
#
#   expect_crash.sh EMULATOR PROGRAM
set -uo pipefail
emulator=$1 program=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT

start=$(date +%s%N)
timeout 30 "$emulator" "$program" </dev/null >"$out" 2>&1
status=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
report=$(grep -m1 -E 'Unhandled .* at address [0-9A-Fa-f]+' "$out")

fail() { echo "FAIL: $*"; echo "-- what the program and wine printed:"; cat "$out"; exit 1; }
grep -q 'crashing on purpose' "$out" || fail "the program did not reach its crash (status $status)"
[ "$status" -ne 124 ] || fail "still running after 30 s: a crash debugger waits"
[ "$status" -eq 5 ] || fail "status $status after the crash, not 5 (the access violation's)"
[ "$ms" -lt 10000 ] || fail "the crash took $ms ms to end the process, not under 10 s"
[ -n "$report" ] || fail "wine did not report the exception and its address"
echo "ok: crashed in $ms ms, status $status; wine said: $report"
