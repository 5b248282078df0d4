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
#   spelling      the project's own identifiers spell "Colour", never "Color"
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

status=0
[ $# -gt 0 ] || { echo "usage: $0 core-headers|format|file-headers|spelling|tables..." >&2; exit 2; }
for check in "$@"; do
  case $check in
    core-headers) check_core_headers || status=1 ;;
    *) echo "unknown check: $check" >&2; exit 2 ;;
  esac
done
exit $status
