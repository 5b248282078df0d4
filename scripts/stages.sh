# Runs the stages of ./test side by side: each as soon as the stages it needs
# have passed, its output in a log of its own, shown when it fails; at the
# end one table of every stage's wall time. Sourced, not run.
#
#   stage [-w WEIGHT] [-n NICE] NAME "NEEDS..." COMMAND...
#                                      registers a stage; COMMAND runs in a
#                                      shell of its own, with INVOLUTE_JOBS
#                                      set to the stage's share of the jobs,
#                                      WEIGHT (default 1) shares of it, at
#                                      the niceness NICE (default 0): where
#                                      the cores are few, a stage others wait
#                                      for goes first
#   run_stages LOG_DIR                 runs them; returns 0 only when every
#                                      stage ran and passed
#
# A stage whose needs failed does not run and counts as failed ("skipped").
# The shares: at most STAGE_JOBS jobs in all (two per core, fewer where the
# memory would not hold them, at about 1 GiB a job), split by weight among
# the stages running and starting; every stage gets at least two.

_stage_names=()
declare -A _stage_needs=() _stage_command=() _stage_state=() _stage_start=() _stage_end=()
declare -A _stage_weight=() _stage_nice=()

stage() {
  local weight=1 nice=0
  while :; do
    case $1 in
      -w) weight=$2; shift 2 ;;
      -n) nice=$2; shift 2 ;;
      *) break ;;
    esac
  done
  local name=$1 needs=$2
  shift 2
  _stage_names+=("$name")
  _stage_weight[$name]=$weight
  _stage_nice[$name]=$nice
  _stage_needs[$name]=$needs
  _stage_command[$name]=$*
  _stage_state[$name]=waiting
}

_stage_now() { date +%s.%N; }

# The number of jobs all stages together may run: two per core, at most one
# per GiB of available memory; STAGE_JOBS overrides.
_stage_budget() {
  local cores mem
  cores=$(nproc 2>/dev/null || echo 2)
  mem=$(awk '/^MemAvailable:/ { printf "%d", $2 / 1048576 }' /proc/meminfo 2>/dev/null || echo 0)
  local budget=$((2 * cores))
  [ "$mem" -gt 0 ] && [ "$mem" -lt "$budget" ] && budget=$mem
  [ "$budget" -ge 1 ] || budget=1
  echo "${STAGE_JOBS:-$budget}"
}

# The stages that may start now: waiting, with every need passed.
_stage_ready() {
  local name need ok
  for name in "${_stage_names[@]}"; do
    [ "${_stage_state[$name]}" = waiting ] || continue
    ok=1
    for need in ${_stage_needs[$name]}; do
      [ "${_stage_state[$need]:-}" = passed ] || ok=0
    done
    [ $ok = 1 ] && echo "$name"
  done
}

# Marks as skipped every waiting stage that needs a stage that did not pass.
_stage_skip_failed_needs() {
  local changed=1 name need
  while [ $changed = 1 ]; do
    changed=0
    for name in "${_stage_names[@]}"; do
      [ "${_stage_state[$name]}" = waiting ] || continue
      for need in ${_stage_needs[$name]}; do
        case ${_stage_state[$need]:-missing} in
          failed | skipped | missing)
            _stage_state[$name]=skipped
            changed=1
            break
            ;;
        esac
      done
    done
  done
}

# The weights that share the budget now: those of the running stages and
# of the stages named.
_stage_width() {
  local n=0 name
  for name in "$@"; do n=$((n + ${_stage_weight[$name]})); done
  for name in "${_stage_names[@]}"; do
    [ "${_stage_state[$name]}" = running ] && n=$((n + ${_stage_weight[$name]}))
  done
  echo "$n"
}

# Ends every stage still running, each with its whole process group.
_stage_stop_all() {
  local name
  for name in "${!_stage_pid[@]}"; do kill -TERM -- "-${_stage_pid[$name]}" 2>/dev/null || true; done
}

declare -A _stage_pid=()

run_stages() {
  local logs=$1 budget started name status ready=() jobs width done_pid
  started=$(_stage_now)
  _stage_logs=$logs
  mkdir -p "$logs"
  budget=$(_stage_budget)
  echo "stages: up to $budget jobs in all on $(nproc) cores; logs in $logs/"
  trap '_stage_stop_all; exit 130' INT TERM
  while :; do
    _stage_skip_failed_needs
    mapfile -t ready < <(_stage_ready)
    if [ ${#ready[@]} -gt 0 ]; then
      width=$(_stage_width "${ready[@]}")
      for name in "${ready[@]}"; do
        # Two at least: a stage's tests wait on wine, qemu and windows as
        # much as they compute, and a lone stage at the end keeps two cores
        # busy.
        jobs=$((budget * ${_stage_weight[$name]} / width))
        [ $jobs -ge 2 ] || jobs=2
        _stage_state[$name]=running
        _stage_start[$name]=$(_stage_now)
        echo "stage $name: started ($jobs jobs)"
        # A process group of its own (setsid), so that it can be ended whole.
        # Its processor time, user and system, of every process it waited
        # for: `times` of the shell that ran it, into $logs/$name.cpu.
        INVOLUTE_JOBS=$jobs setsid -w nice -n "${_stage_nice[$name]}" bash -c '(eval "$1"); s=$?; times >"$2"; exit $s' \
          stage "${_stage_command[$name]}" "$logs/$name.cpu" </dev/null >"$logs/$name.log" 2>&1 &
        _stage_pid[$name]=$!
      done
    fi
    [ ${#_stage_pid[@]} -gt 0 ] || break
    # The next stage to end, and its exit status.
    status=0
    wait -n -p done_pid "${_stage_pid[@]}" || status=$?
    for name in "${!_stage_pid[@]}"; do
      [ "${_stage_pid[$name]}" = "$done_pid" ] || continue
      unset "_stage_pid[$name]"
      _stage_end[$name]=$(_stage_now)
      if [ $status = 0 ]; then
        _stage_state[$name]=passed
        echo "stage $name: passed, $(_stage_seconds "$name") s"
      else
        _stage_state[$name]=failed
        echo "stage $name: FAILED (exit $status) after $(_stage_seconds "$name") s; the end of $logs/$name.log:" >&2
        tail -n "${STAGE_LOG_LINES:-200}" "$logs/$name.log" | sed 's/^/  | /' >&2
      fi
    done
  done
  trap - INT TERM
  _stage_table "$started"
}

_stage_seconds() {
  awk -v a="${_stage_start[$1]}" -v b="${_stage_end[$1]}" 'BEGIN { printf "%.0f", b - a }'
}

# A stage's processor time in seconds, from the second line of `times`
# ("0m1.5s 0m0.2s": its children's user and system time); - if none.
_stage_cpu() {
  awk 'NR == 2 {
      t = 0
      for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] }
      printf "%.0f", t; found = 1
    }
    END { if (!found) printf "-" }' "$1" 2>/dev/null || printf -
}

# The table of every stage: its state, when it started after the first, its
# wall time and its processor time; then the whole run's. Returns 1 unless
# every stage passed.
_stage_table() {
  local started=$1 name failed=0 state from took cpu
  printf '\n%-18s %-8s %8s %8s %8s\n' stage result "start s" "wall s" "cpu s"
  for name in "${_stage_names[@]}"; do
    state=${_stage_state[$name]}
    from=- took=- cpu=-
    if [ -n "${_stage_start[$name]:-}" ]; then
      from=$(awk -v a="$started" -v b="${_stage_start[$name]}" 'BEGIN { printf "%.0f", b - a }')
      took=$(_stage_seconds "$name")
      cpu=$(_stage_cpu "$_stage_logs/$name.cpu")
    fi
    printf '%-18s %-8s %8s %8s %8s\n' "$name" "$state" "$from" "$took" "$cpu"
    [ "$state" = passed ] || failed=1
  done
  printf '%-18s %-8s %8s %8s\n' all "$([ $failed = 0 ] && echo passed || echo FAILED)" 0 \
    "$(awk -v a="$started" -v b="$(_stage_now)" 'BEGIN { printf "%.0f", b - a }')"
  return $failed
}
