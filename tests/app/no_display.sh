#!/usr/bin/env bash
# The Qt program started without a display to show its window on: no
# DISPLAY, a DISPLAY no X server answers, QT_QPA_PLATFORM=wayland without a
# compositor, and a list of both. Each must end at once with exit status 1
# and one line on stderr saying what is missing: no abort, no core dump, no
# Qt message about plugins.
#
#   tests/app/no_display.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number without a server: neither its socket nor its lock exists.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
mkdir -m 700 "$work/runtime"

fail=0
# check WHAT EXPECTED_LINE ENV...: runs the program with the arguments in
# `args`, in a bare environment with ENV, and compares its exit status and
# stderr.
args=()
check() {
  local what=$1 want=$2
  shift 2
  env -i PATH="$PATH" HOME="$work" LC_ALL=C.UTF-8 "$@" timeout 20 "$program" "${args[@]}" \
    >"$work/out" 2>"$work/err"
  local status=$?
  local got
  got=$(cat "$work/err")
  if [ "$status" -ne 1 ] || [ "$got" != "$want" ] || [ -s "$work/out" ]; then
    echo "FAIL: $what: exit status $status (want 1), stderr:"
    sed 's/^/  | /' "$work/err"
    echo "  want: $want"
    fail=1
  else
    echo "ok: $what: $got"
  fi
}

prefix="involute: no display to show the window on:"
check "no DISPLAY" "$prefix DISPLAY is not set"
check "a dead DISPLAY" "$prefix cannot open the X display \":$n\"" DISPLAY=":$n"
args=(-display ":$n")
check "the -display argument of a dead one" "$prefix cannot open the X display \":$n\"" \
  DISPLAY=":0.0"
args=()
check "wayland without a compositor" "$prefix no Wayland compositor at $work/runtime/wayland-0" \
  QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work/runtime"
check "a Wayland session without a compositor" \
  "$prefix no Wayland compositor at $work/runtime/wayland-1" \
  XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-1 XDG_RUNTIME_DIR="$work/runtime" DISPLAY=":$n"
check "wayland, then xcb, neither there" \
  "$prefix no Wayland compositor at $work/runtime/wayland-0; DISPLAY is not set" \
  "QT_QPA_PLATFORM=wayland;xcb" XDG_RUNTIME_DIR="$work/runtime"
exit "$fail"
