#!/usr/bin/env bash
# Runs clang-tidy (Debian's clang-tidy 14, the checks of .clang-tidy) on the
# program's own sources: every .cpp of computation/, fields/, design/,
# platform/, qt/ and app/ in the compile database of BUILD_DIR, and the
# project headers they include. Fails on any finding. A target built as one
# translation unit (qt/, CMake's UNITY_BUILD) is checked as it is built: its
# generated file, which includes each of its sources, so that Qt's headers
# are read once and not once per source.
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
# $build, not in these folders), and the generated files of the targets built
# as one unit.
folders='(computation|fields|design|platform|qt|app)'
mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$db" | sort -u)
mapfile -t sources < <(printf '%s\n' "${files[@]}" | grep -E "^$PWD/$folders/[^/]+\.cpp\$")
mapfile -t units < <(printf '%s\n' "${files[@]}" | grep -E '/Unity/unity_[0-9]+_cxx\.cxx$' |
  xargs -r grep -lE "^#include \"$PWD/$folders/[^/]+\.cpp\"$" || true)
mapfile -t included < <([ ${#units[@]} -eq 0 ] || sed -n 's/^#include "\(.*\)"$/\1/p' "${units[@]}")
[ ${#sources[@]} -gt 0 ] || [ ${#units[@]} -gt 0 ] || { echo "No sources of the program in $db." >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The configuration is named, not looked up from each file's folder: a build
# folder outside the tree has none above it. The generated units include .cpp
# files by design, which bugprone-suspicious-include would report.
tidy=(clang-tidy-14 -p "$build" --config-file=.clang-tidy --quiet)
if {
  [ ${#sources[@]} -eq 0 ] || printf '%s\n' "${sources[@]}" | xargs -P "$(build_jobs)" -n 1 "${tidy[@]}"
} >"$log" 2>&1 && {
  [ ${#units[@]} -eq 0 ] || printf '%s\n' "${units[@]}" |
    xargs -P "$(build_jobs)" -n 1 "${tidy[@]}" --checks=-bugprone-suspicious-include
} >>"$log" 2>&1 && ! grep -q 'warning:\|error:' "$log"; then
  echo "clang-tidy: $((${#sources[@]} + ${#included[@]})) sources (${#included[@]} of them through ${#units[@]} generated unit file), no finding"
else
  grep -v '^[0-9]* warnings* generated\.$' "$log" >&2
  echo "clang-tidy: findings above" >&2
  exit 1
fi
