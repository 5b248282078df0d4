# Cross-compiles for 64-bit ARM Linux with Debian's toolchain
# (g++-aarch64-linux-gnu). Its long double is IEEE binary128, so the numeric
# core computes in SoftExtended there (computation/extended.h). MPFR and
# Google Benchmark for the target come from Debian's arm64 packages through
# multiarch (/usr/lib/aarch64-linux-gnu, scripts/lib.sh ARM64_PACKAGES).
#
# Executables run under qemu-user with the toolchain's own libraries as the
# guest's root; the multiarch libraries are found through LD_LIBRARY_PATH.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(_triplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${_triplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${_triplet} /usr/lib/${_triplet} /usr)
set(CMAKE_LIBRARY_ARCHITECTURE ${_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads the target's .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${_triplet}/pkgconfig:/usr/share/pkgconfig)

find_program(INVOLUTE_QEMU NAMES qemu-aarch64 qemu-aarch64-static NO_CMAKE_FIND_ROOT_PATH)
if(INVOLUTE_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${INVOLUTE_QEMU} -L /usr/${_triplet} -E LD_LIBRARY_PATH=/usr/lib/${_triplet})
endif()
