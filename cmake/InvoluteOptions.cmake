# involute::options, linked by every target of the project: C++20 without
# compiler extensions, the warnings, includes written from the project's root
# ("computation/number_text.h"), on Windows <windows.h> without its rarely
# used parts and without its min/max macros, and the instrumentation a
# sanitizer or fuzzing build asks for (INVOLUTE_SANITIZE, INVOLUTE_FUZZ).
# No flag of the project is set globally: everything is here.
include_guard(GLOBAL)

set(CMAKE_CXX_EXTENSIONS OFF)

get_filename_component(INVOLUTE_ROOT "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)

add_library(involute_options INTERFACE)
add_library(involute::options ALIAS involute_options)
target_compile_features(involute_options INTERFACE cxx_std_20)
target_include_directories(involute_options INTERFACE "${INVOLUTE_ROOT}")
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(involute_options INTERFACE -Wall -Wextra -Wpedantic)
endif()
if(WIN32)
  target_compile_definitions(involute_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX)
endif()

# INVOLUTE_SOFT_EXTENDED: the numeric core computes in SoftExtended even where
# long double is the x87 format (the preset soft), to test and measure the
# software type on x86-64. Elsewhere it is chosen anyway (computation/extended.h).
option(INVOLUTE_SOFT_EXTENDED "Compute in the software extended type on x86 too" OFF)
if(INVOLUTE_SOFT_EXTENDED)
  target_compile_definitions(involute_options INTERFACE INVOLUTE_SOFT_EXTENDED)
endif()

# The sanitizer build (preset asan) and the fuzz build (preset fuzz): every
# target that links involute::options is compiled and linked with
# -fsanitize=INVOLUTE_SANITIZE; any report ends the process.
set(INVOLUTE_SANITIZE "" CACHE STRING
  "Sanitizers for -fsanitize=, comma-separated (address,undefined); empty: none")
if(INVOLUTE_SANITIZE)
  target_compile_options(involute_options INTERFACE
    -fsanitize=${INVOLUTE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(involute_options INTERFACE -fsanitize=${INVOLUTE_SANITIZE})
endif()
# libFuzzer's coverage instrumentation; the fuzz targets link the fuzzer's
# main themselves (fuzz/CMakeLists.txt).
if(INVOLUTE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "INVOLUTE_FUZZ needs clang's libFuzzer: configure with the preset fuzz")
  endif()
  target_compile_options(involute_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# involute::mpfr: MPFR, the reference of the tests, benchmarks and fuzz
# targets, found once through its pkg-config file.
function(involute_find_mpfr)
  if(TARGET involute::mpfr)
    return()
  endif()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(INVOLUTE_MPFR REQUIRED IMPORTED_TARGET GLOBAL mpfr)
  add_library(involute::mpfr ALIAS PkgConfig::INVOLUTE_MPFR)
endfunction()

# involute_unshipped_code([MEASURED]): the folder that calls it holds code that
# never ships (tests, fuzz replays, benchmarks), and its optimisation and line
# tables would cost about a third of a build and serve no user: it is
# compiled without debugging information, at -O1 unless MEASURED (a benchmark
# measures code as it ships). In the sanitizer build it is compiled at -O0
# with the build's line tables, which its reports need: the program's own
# code, which the tests drive, keeps the build's -O1. The folder's targets
# made after the call get the options.
macro(involute_unshipped_code)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    if(INVOLUTE_SANITIZE)
      add_compile_options(-O0)
    elseif("${ARGN}" STREQUAL "MEASURED")
      add_compile_options(-g0)
    else()
      add_compile_options(-O1 -g0)
    endif()
  endif()
endmacro()
