# Read by cpack for each generator in turn: the ZIP holds involute.exe at its
# top, without a folder around it.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
