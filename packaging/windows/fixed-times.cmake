# Run by cpack between installing the files and packing them (both
# generators): every staged file gets the time SOURCE_DATE_EPOCH names (the
# last commit's, as scripts/build-windows.sh sets it), so that the time NSIS
# keeps for the installed file, and the ZIP's, are the same in every build of
# one commit. Without SOURCE_DATE_EPOCH the files keep their build times.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged ITEMS "${CPACK_TEMPORARY_DIRECTORY}")
  execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${path}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
