#!/usr/bin/env bash
# Checks that BINARY was built with the distribution's hardening: a
# position-independent executable with stack protection, read-only
# relocations and immediate binding (hardening-check, from devscripts), and
# no RPATH or RUNPATH. Fortified functions cannot be told from the binary
# when the compiler proves every call safe (hardening-check then says "only
# unprotected functions found"), so -D_FORTIFY_SOURCE, which only takes
# effect when optimising, is read from every compile command of BUILD_DIR.
# Prints a FAIL line for each fault; exits non-zero if there is one.
# Usage: check-hardened.sh BINARY BUILD_DIR
set -uo pipefail
binary=$1 build=$2
for tool in hardening-check readelf; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (Debian: devscripts, binutils)"; exit 1; }
done
fail=0
report=$(hardening-check "$binary" 2>&1 || true)
for feature in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' \
  'Immediate binding'; do
  grep -q "^ $feature: yes" <<<"$report" ||
    { echo "FAIL: $binary: $(grep "^ $feature:" <<<"$report" || echo "$feature: not reported")"; fail=1; }
done
if readelf -d "$binary" | grep -qE '\((RPATH|RUNPATH)\)'; then
  echo "FAIL: $binary has a library search path: $(readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)')"
  fail=1
fi

commands=$build/compile_commands.json
if [ ! -f "$commands" ]; then
  echo "FAIL: no $commands to read the compiler's flags from"; fail=1
else
  total=$(grep -c '"command":' "$commands")
  unfortified=$(grep '"command":' "$commands" | grep -vE -- '-D_FORTIFY_SOURCE=[23]' | grep -c . || true)
  unoptimised=$(grep '"command":' "$commands" | grep -vE -- ' -O[23s]( |")' | grep -c . || true)
  [ "$total" -gt 0 ] && [ "$unfortified" -eq 0 ] && [ "$unoptimised" -eq 0 ] || {
    echo "FAIL: of $total compile commands, $unfortified lack -D_FORTIFY_SOURCE, $unoptimised optimisation;"
    echo "      configure with the flags of packaging/buildflags.sh (./test and ./run do)"
    fail=1
  }
fi
exit $fail
