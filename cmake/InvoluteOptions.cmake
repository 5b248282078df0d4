# involute::options, linked by every target of the project (and of the fuzz
# project, which includes this file too): C++20 without compiler extensions,
# the warnings, includes written from the project's root
# ("computation/number_text.h"), and on Windows <windows.h> without its rarely
# used parts and without its min/max macros.
include_guard(GLOBAL)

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
