#!/usr/bin/env bash
# The house checks (scripts/check-house.sh) on a small tree of their own:
# silent and passing on files that keep the rules, failing with file:line on
# each kind of file that breaks one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/computation" "$work/tests"
cp "$here/../../scripts/check-house.sh" "$work/scripts/"
cp "$here/../../.clang-format" "$work/"
cd "$work"
git init -q .
fail() { echo "FAIL: $*" >&2; exit 1; }

# Files that keep every rule.
cat >computation/good.h <<'CPP'
// What this header is for.
#pragma once

#include <cmath>

#include "computation/good.h"

// The colour of a text, in a comment: prose.
inline const char* kName = "colour, in a text";
inline int TextColor() { return 1; }
CPP
cat >tests/good_test.cpp <<'CPP'
// A table of cases, one designated row a line.
struct Row {
  int a;
  int b;
};
const Row kRows[] = {
    Row{.a = 1, .b = {2}},
    Row{.a = 3, .b = 4},
};
CPP
for check in core-headers format file-headers spelling tables; do
  out=$(scripts/check-house.sh "$check" 2>&1) || fail "$check fails on a tree that keeps it: $out"
  [ -z "$out" ] || fail "$check says something on a tree that keeps it: $out"
done

# expect CHECK FILE:LINE: the check fails and names that place.
expect() {
  local out status=0
  out=$(scripts/check-house.sh "$1" 2>&1) || status=$?
  [ $status -ne 0 ] || fail "$1 passes a tree that breaks it"
  grep -q "^$2:" <<<"$out" || fail "$1 does not name $2: $out"
}
printf '// A core file that calls the system.\n#include <cmath>\n#include <windows.h>\n' >computation/a.cpp
expect core-headers computation/a.cpp:3
printf '// And one that reaches into another part.\n#include "fields/field.h"\n' >computation/b.cpp
expect core-headers computation/b.cpp:2
rm computation/a.cpp computation/b.cpp

printf '// Formatted otherwise.\nint  f( ) {return 1;}\n' >tests/layout.cpp
expect format tests/layout.cpp:2
rm tests/layout.cpp

printf 'int f();\n' >tests/bare.cpp
expect file-headers tests/bare.cpp:1
rm tests/bare.cpp
{ for i in 1 2 3 4 5 6 7 8 9; do echo "// line $i"; done; echo '#pragma once'; } >tests/long.h
expect file-headers tests/long.h:1
rm tests/long.h

printf '// The other spelling.\nint a = 0;\nint textColour = 0;\n' >tests/spelt.cpp
expect spelling tests/spelt.cpp:3
rm tests/spelt.cpp

cat >tests/rows_test.cpp <<'CPP'
// Two rows on a line, and a positional one.
struct Row {
  int a;
};
const Row kRows[] = {
    Row{.a = 1}, Row{.a = 2},
    Row{3},
};
CPP
expect tables tests/rows_test.cpp:6
expect tables tests/rows_test.cpp:7
echo "house checks: quiet on a tree that keeps the rules, file:line on each that breaks one"
