#!/usr/bin/env bash
# Copies the source tree as a fresh checkout has it, into DEST: the files git
# tracks and the new ones it does not ignore (so uncommitted changes are
# tested too), each with the time of the copy, not its own. Exits 77 (a
# skipped test) outside a git checkout.
# Usage: copy-source.sh SOURCE_DIR DEST
set -euo pipefail
src=$1 dest=$2
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "SKIP: $src is not a git checkout"; exit 77; }
mkdir -p "$dest"
git -C "$src" ls-files -z --cached --others --exclude-standard |
  (cd "$src" && tar --null --no-recursion --ignore-failed-read --files-from=- -cf -) |
  tar -xmf - -C "$dest"
