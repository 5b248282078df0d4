# Sourced by ./run, ./test and the packaging tests: the build settings a
# Debian package build uses, for the project's own builds too.
#
# INVOLUTE_BUILDFLAGS: the CMake argument that gives a build dpkg-buildflags'
# compiler and linker flags, with every hardening feature on: the toolchain
# file cmake/debian-buildflags.cmake, which the presets release and app name
# themselves (so ./test and ./run need not pass it); for a build configured
# without a preset. The flags map the source tree's path to "." and the
# build folder's to "build" in the debugging information, so neither where a
# tree lies nor what its build folder is called reaches the binary.
# SOURCE_DATE_EPOCH (exported, unless already set, as dpkg-buildpackage sets
# it): the last commit's time, recorded in place of the build's (Qt's
# resource compiler records one per file).
# Needs dpkg-dev. Run from anywhere: the flags are for the tree this file is in.
_involute_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
INVOLUTE_BUILDFLAGS=("-DCMAKE_TOOLCHAIN_FILE=$_involute_root/cmake/debian-buildflags.cmake")
: "${SOURCE_DATE_EPOCH:=$("$_involute_root/packaging/source-date-epoch.sh")}"
export SOURCE_DATE_EPOCH
unset _involute_root
