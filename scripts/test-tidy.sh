#!/usr/bin/env bash
# Runs clang-tidy (Debian's clang-tidy 14, the checks of .clang-tidy) on the
# program's own sources: every .cpp of computation/, fields/, design/,
# platform/, qt/ and app/ in the compile database of BUILD_DIR, and the
# project headers they include. Fails on any finding.
#
#   scripts/test-tidy.sh [BUILD_DIR]    # default build/release, built first
#
# win32/ is left out: its sources compile only against MinGW's headers, in
# the cross build, whose compile commands clang-tidy cannot follow as they
# stand (a MinGW g++ driver and its own system include paths).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

ensure_packages "${TIDY_PACKAGES[@]}"

build=${1:-build/release}
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "No compile database $db: configure and build $build first." >&2; exit 1; }

# The sources from the database (the build's generated files are under
# $build, not in these folders).
mapfile -t sources < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$db" |
  grep -E "^$PWD/(computation|fields|design|platform|qt|app)/[^/]+\.cpp\$" | sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "No sources of the program in $db." >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if printf '%s\n' "${sources[@]}" |
  xargs -P "$(build_jobs)" -n 1 clang-tidy-14 -p "$build" --quiet >"$log" 2>&1 &&
  ! grep -q 'warning:\|error:' "$log"; then
  echo "clang-tidy: ${#sources[@]} sources, no finding"
else
  grep -v '^[0-9]* warnings* generated\.$' "$log" >&2
  echo "clang-tidy: findings above" >&2
  exit 1
fi
