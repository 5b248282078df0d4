# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain
# (g++-mingw-w64-x86-64-posix: the POSIX thread model, which std::thread and
# GoogleTest need). Its long double is the x87 80-bit format, as on Linux.
#
#   cmake -S . -B build-win -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DINVOLUTE_GUI=OFF -DINVOLUTE_BENCH=OFF
#
# Executables are linked statically, so that they run on Windows (or under
# wine, which the tests use as their emulator when it is installed) without
# the toolchain's DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable, the program and the tests alike, carries the same PE header:
# - no link time stamp, so that two builds of one commit give the same bytes;
# - Windows 7 (6.1) as the oldest system and subsystem it runs on: the imports
#   (GetLocaleInfoEx, LCIDToLocaleName, GetTickCount64) need Vista's 6.0 at
#   least, and 6.1 is the oldest the program is tested for; an older Windows
#   refuses to start it with its own message instead of failing on an import.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp \
-Wl,--major-os-version,6 -Wl,--minor-os-version,1 \
-Wl,--major-subsystem-version,6 -Wl,--minor-subsystem-version,1")
# A Release build is stripped by the linker: strip run afterwards would write
# the time of its run (or SOURCE_DATE_EPOCH's) into the header.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

find_program(INVOLUTE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(INVOLUTE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${INVOLUTE_WINE})
endif()
