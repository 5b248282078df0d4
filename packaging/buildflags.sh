# Sourced by ./run, ./test and the packaging tests: the build settings a
# Debian package build uses, for the project's own builds too.
#
# INVOLUTE_BUILDFLAGS: CMake arguments with dpkg-buildflags' compiler and
# linker flags, with every hardening feature on (stack protector, fortify
# source, format checks, relro, -z now; PIE is the compiler's default). They
# map the source tree's path to "." in the debugging information, so where a
# tree lies does not reach the binary.
# SOURCE_DATE_EPOCH (exported, unless already set, as dpkg-buildpackage sets
# it): the last commit's time, recorded in place of the build's (Qt's
# resource compiler records one per file).
# Needs dpkg-dev. Run from anywhere: the flags are for the tree this file is in.
_involute_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
_involute_flag() { (cd "$_involute_root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
INVOLUTE_BUILDFLAGS=(
  # CMake does not read CPPFLAGS: the preprocessor's flags go with the compiler's.
  "-DCMAKE_CXX_FLAGS=$(_involute_flag CXXFLAGS) $(_involute_flag CPPFLAGS)"
  "-DCMAKE_EXE_LINKER_FLAGS=$(_involute_flag LDFLAGS)"
  "-DCMAKE_SHARED_LINKER_FLAGS=$(_involute_flag LDFLAGS)"
)
: "${SOURCE_DATE_EPOCH:=$("$_involute_root/packaging/source-date-epoch.sh")}"
export SOURCE_DATE_EPOCH
unset -f _involute_flag
unset _involute_root
