#!/usr/bin/env bash
# Lintian's verdict on a package, the same for every packaging test: errors
# and warnings fail; what it says at the info level is shown, for the record
# (docs/packaging.md explains what it still says).
# Usage: lintian.sh FILE LOG   (FILE: a .deb, or a .changes for the source
# package and every binary one; LOG: where lintian's output is kept)
set -uo pipefail
file=$1 log=$2
lintian --display-info "$file" >"$log" 2>&1; rc=$?
grep -v '^running with root privileges' "$log"
if grep -qE '^[EW]: ' "$log" || [ $rc -ne 0 ]; then
  echo "FAIL: lintian reports errors or warnings (exit $rc)"
  exit 1
fi
