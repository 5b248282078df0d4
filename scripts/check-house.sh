#!/usr/bin/env bash
# Checks the rules of the house that a tool can check, each reported as
# file:line: what is wrong. Usage: scripts/check-house.sh CHECK...
#   core-headers  every file of computation/ includes the C++ standard
#                 library and computation/'s own headers, nothing else
#   format        every C++ file of the tree as clang-format (.clang-format)
#                 writes it
#   file-headers  every source file opens with a comment saying what it is
#                 for; a header's opening comment stays short (the contracts
#                 are on the functions)
#   spelling      the project's own identifiers spell "Color", as Qt and
#                 Windows do, never "Colour"
#   tables        a case table writes one row per line, with designated
#                 initializers
# Exits non-zero if any check finds something; CTest runs each as house.CHECK.
set -euo pipefail
cd "$(dirname "$0")/.."

# The C++ files of the tree, as git knows them (tracked or new, not ignored).
cxx_files() {
  git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' '*.c' '*.hpp' '*.cc' |
    while read -r f; do [ -f "$f" ] && echo "$f"; done
}

# The headers of the C++20 standard library, C's included in their <cname>
# form; a <name.h> C header is the C library's, not C++'s.
readonly STANDARD_HEADERS="algorithm any array atomic barrier bit bitset charconv chrono codecvt
compare complex concepts condition_variable coroutine deque exception execution filesystem format
forward_list fstream functional future initializer_list iomanip ios iosfwd iostream istream
iterator latch limits list locale map memory memory_resource mutex new numbers numeric optional
ostream queue random ranges ratio regex scoped_allocator semaphore set shared_mutex
source_location span sstream stack stdexcept stop_token streambuf string string_view syncstream
system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility
valarray variant vector version
cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg cstddef
cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype"

check_core_headers() {
  # Every #include line, in every branch of the preprocessor: a header
  # behind #if _WIN32 is as much a system dependency as one outside.
  git ls-files --cached --others --exclude-standard -- computation |
    grep -E '\.(h|cpp|c|hpp|cc)$' |
    xargs -r awk -v standard="$STANDARD_HEADERS" '
      BEGIN { n = split(standard, names, /[ \n]+/); for (i = 1; i <= n; i++) ok[names[i]] = 1 }
      /^[ \t]*#[ \t]*include/ {
        line = $0
        if (match(line, /<[^>]+>/)) {
          name = substr(line, RSTART + 1, RLENGTH - 2)
          if (!(name in ok)) {
            printf "%s:%d: <%s> is not a header of the C++ standard library; what comes from the system belongs in platform/\n", FILENAME, FNR, name
            bad = 1
          }
        } else if (match(line, /"[^"]+"/)) {
          name = substr(line, RSTART + 1, RLENGTH - 2)
          if (name !~ /^computation\/[A-Za-z0-9_]+\.h$/) {
            printf "%s:%d: \"%s\" is not a header of computation/; the core uses no other part\n", FILENAME, FNR, name
            bad = 1
          } else if ((getline probe < name) < 0) {
            printf "%s:%d: \"%s\" does not exist\n", FILENAME, FNR, name
            bad = 1
          } else close(name)
        } else {
          printf "%s:%d: an #include of a computed name, which this check cannot read\n", FILENAME, FNR
          bad = 1
        }
      }
      /__has_include/ {
        printf "%s:%d: __has_include: the core depends on no optional header\n", FILENAME, FNR
        bad = 1
      }
      END { exit bad }'
}

check_format() {
  # clang-format's own report: file:line:column: error: code should be
  # clang-formatted, with the line as it stands.
  cxx_files | xargs -r -P "$(nproc 2>/dev/null || echo 2)" -n 16 clang-format --dry-run -Werror 2>&1 |
    awk '/error:/ { bad = 1 } { print } END { exit bad }'
}

# The longest opening comment of a header, in lines: what the file is for
# and what a reader needs before its first declaration; the contracts belong
# on the functions.
readonly HEADER_COMMENT_LINES=8

check_file_headers() {
  cxx_files | xargs -r awk -v most="$HEADER_COMMENT_LINES" '
    function finish() {
      if (name != "" && header && opening > most) {
        printf "%s:1: the opening comment runs %d lines, more than %d: the contracts go on the functions\n", name, opening, most
        bad = 1
      }
    }
    FNR == 1 {
      finish()
      name = FILENAME; header = FILENAME ~ /\.(h|hpp)$/; opening = 0; open = 1
      if ($0 !~ /^(\/\/|\/\*)[ \t]*[^ \t*\/]/) {
        printf "%s:1: the file opens without a comment line that says what it is for\n", FILENAME
        bad = 1
      }
    }
    open && /^[ \t]*(\/\/|\/\*|\*)/ { opening++; next }
    { open = 0 }
    END { finish(); exit bad }'
}

# The project writes "Color", as Qt and Windows do: an identifier (or a file
# name) that says "colour" is the other spelling. Comments and texts are
# prose and say what they like.
check_spelling() {
  local bad=0
  cxx_files | grep -i 'colour' | sed 's/$/:1: the file name says "colour"; the project writes "Color"/' | grep . && bad=1
  cxx_files | xargs -r awk '
    FNR == 1 { comment = 0 }
    {
      line = $0; out = ""
      # Blank out block comments, line comments, strings and characters.
      while (line != "") {
        if (comment) {
          end = index(line, "*/")
          if (!end) { line = ""; break }
          line = substr(line, end + 2); comment = 0; continue
        }
        if (!match(line, /\/\*|\/\/|"|'"'"'/)) { out = out line; break }
        out = out substr(line, 1, RSTART - 1)
        token = substr(line, RSTART, RLENGTH); line = substr(line, RSTART + RLENGTH)
        if (token == "//") break
        if (token == "/*") { comment = 1; continue }
        # A string or a character literal: up to its unescaped end.
        while (line != "" && substr(line, 1, 1) != token) line = substr(line, (substr(line, 1, 1) == "\\") ? 3 : 2)
        line = substr(line, 2); out = out " "
      }
      while (match(out, /[A-Za-z0-9_]*[Cc][Oo][Ll][Oo][Uu][Rr][A-Za-z0-9_]*/)) {
        printf "%s:%d: %s: the project writes \"Color\"\n", FILENAME, FNR, substr(out, RSTART, RLENGTH)
        out = substr(out, RSTART + RLENGTH); bad = 1
      }
    }
    END { exit bad }' || bad=1
  return $bad
}

# A case table (the rows of a testing::Values(...) or of an array of
# structs, in the tests, benchmarks and fuzz targets) writes one row per
# line, each with designated initializers:
#   ReadCase{.text = "1e2", .ok = true, .value = 100, .why = "exponent"},
check_tables() {
  cxx_files | grep -E '^(tests|bench|fuzz)/' | xargs -r awk '
    FNR == 1 { table = 0 }
    {
      line = $0
      sub(/\/\/.*/, "", line)
      gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
      gsub(/'"'"'([^'"'"'\\]|\\.)*'"'"'/, "0", line)
      if (!table && (line ~ /testing::Values\(/ || line ~ /[A-Za-z0-9_]\[\] = \{/)) {
        table = 1; depth = 0; base = -1
        # The table starts at its own opening bracket.
        if (match(line, /testing::Values\(/)) start = RSTART + RLENGTH - 1
        else { match(line, /\] = \{/); start = RSTART + RLENGTH - 1 }
        line = substr(line, start)
      }
      if (!table) next
      rows = 0; positional = 0
      for (i = 1; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (c == "(" || c == "{") {
          if (base < 0) { base = depth + 1 }
          else if (c == "{" && depth == base) {
            rows++
            rest = substr(line, i + 1); sub(/^[ \t]*/, "", rest)
            if (rest != "" && rest !~ /^\./ && rest !~ /^\}/) positional++
          }
          depth++
        } else if (c == ")" || c == "}") {
          depth--
          if (depth < base) { table = 0; break }
        }
      }
      if (rows > 1) {
        printf "%s:%d: %d rows on one line; one row a line\n", FILENAME, FNR, rows
        bad = 1
      }
      if (positional > 0) {
        printf "%s:%d: a row without designated initializers (.name = value)\n", FILENAME, FNR
        bad = 1
      }
    }
    END { exit bad }'
}

status=0
[ $# -gt 0 ] || { echo "usage: $0 core-headers|format|file-headers|spelling|tables..." >&2; exit 2; }
for check in "$@"; do
  case $check in
    core-headers) check_core_headers || status=1 ;;
    format) check_format || status=1 ;;
    file-headers) check_file_headers || status=1 ;;
    spelling) check_spelling || status=1 ;;
    tables) check_tables || status=1 ;;
    *) echo "unknown check: $check" >&2; exit 2 ;;
  esac
done
exit $status
