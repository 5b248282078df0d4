#!/usr/bin/env bash
# The stage runner of ./test (scripts/stages.sh) on stages made to pass and
# to fail: its exit status, the stages it skips, its logs and its table.
set -euo pipefail  # as ./test runs it
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/stages.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/out" >&2; exit 1; }

# A passing stage, one that fails, one that needs the failed one (skipped),
# one that needs the passing one, and one that sees its share of the jobs.
stage quick "" 'echo quick ran'
stage broken "" 'echo broken says why; exit 3'
stage after_broken "broken" 'echo must not run; touch '"$work"'/ran'
stage after_quick "quick" 'sleep 0.2; echo after quick'
stage share "" 'echo "jobs=$INVOLUTE_JOBS"'
stage -w 3 -n 5 heavy "" 'echo "jobs=$INVOLUTE_JOBS nice=$(nice)"'
status=0
STAGE_JOBS=12 run_stages "$work/logs" >"$work/out" 2>&1 || status=$?

[ $status -ne 0 ] || fail "a failed stage, yet the runner exited 0"
[ ! -e "$work/ran" ] || fail "a stage that needs a failed one ran"
grep -q 'broken says why' "$work/out" || fail "the failed stage's log was not shown"
grep -q 'quick ran' "$work/logs/quick.log" || fail "no log of the passing stage"
# 12 jobs over the weights 1 + 1 + 1 + 3 of the four stages that start
# together: 2 each, and 6 to the heavy one.
grep -qx 'jobs=2' "$work/logs/share.log" || fail "share: not 2 jobs: $(cat "$work/logs/share.log")"
niced=$(($(nice) + 5 > 19 ? 19 : $(nice) + 5))
grep -qx "jobs=6 nice=$niced" "$work/logs/heavy.log" ||
  fail "heavy: not 6 jobs at 5 more niceness: $(cat "$work/logs/heavy.log")"
for row in "quick +passed" "broken +failed" "after_broken +skipped" "after_quick +passed" \
  "all +FAILED"; do
  grep -Eq "^$row " "$work/out" || fail "the table has no row '$row'"
done

# Every stage passing: exit 0, and the dependent stage ran after its need.
_stage_names=()
stage one "" 'sleep 0.1'
stage two "one" 'true'
run_stages "$work/logs2" >"$work/out" 2>&1 || fail "every stage passed, yet the runner failed"
grep -Eq '^all +passed ' "$work/out" || fail "no passing total row"
echo "stage runner: exit status, skips, logs and table as they should be"
