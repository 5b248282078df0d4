# The flags Debian builds its packages with, every hardening feature on
# (dpkg-buildflags with hardening=+all: stack protector, fortify source,
# format checks, relro, -z now; PIE is the compiler's default), as the
# toolchain file of the presets release and app, so that every route to those
# builds (./test, ./run, `cmake --preset release` by hand) builds what ships.
# dpkg-buildflags runs in the source tree, so its prefix map turns the tree's
# path into "." in the debugging information. Needs dpkg-dev.
get_filename_component(_involute_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# _involute_buildflags(OUT FLAG...): dpkg-buildflags' values of FLAG..., joined.
function(_involute_buildflags out)
  set(values)
  foreach(flag IN LISTS ARGN)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        dpkg-buildflags --get ${flag}
      WORKING_DIRECTORY ${_involute_root}
      OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${flag} failed (${failed}): install dpkg-dev")
    endif()
    list(APPEND values "${value}")
  endforeach()
  list(JOIN values " " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# CMake does not read CPPFLAGS: the preprocessor's flags go with the compiler's.
_involute_buildflags(CMAKE_CXX_FLAGS_INIT CXXFLAGS CPPFLAGS)
_involute_buildflags(CMAKE_C_FLAGS_INIT CFLAGS CPPFLAGS)
# And the build folder's path becomes "build", whatever the folder's name
# (the later map wins where both match): the program built in build/release
# is the same bytes as the one built in build/app. Like dpkg-buildflags' own
# map, none where the path holds a space.
if(NOT CMAKE_BINARY_DIR MATCHES " ")
  string(APPEND CMAKE_CXX_FLAGS_INIT " -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
  string(APPEND CMAKE_C_FLAGS_INIT " -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
endif()
_involute_buildflags(CMAKE_EXE_LINKER_FLAGS_INIT LDFLAGS)
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")
