#!/usr/bin/env bash
# The program `cmake --install` installs is hardened as Debian builds its
# packages, and carries no library search path (check-hardened.sh).
# Usage: hardening.sh BUILD_DIR SCRATCH_DIR
set -uo pipefail
build=$1 root=$2
rm -rf "$root"; mkdir -p "$root"
cmake --install "$build" --prefix "$root/usr" >"$root/install.log" 2>&1 ||
  { echo "FAIL: cmake --install"; cat "$root/install.log"; exit 1; }
if bash "$(dirname "$0")/check-hardened.sh" "$root/usr/bin/involute" "$build"; then
  echo "1 passed, 0 failed"
else
  echo "0 passed, 1 failed"; exit 1
fi
