# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE). Every
# time stamp in the package (its members, the files in its archives) is
# SOURCE_DATE_EPOCH: the caller's, or else the last commit's time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND "${CPACK_INVOLUTE_SOURCE_DATE_EPOCH}"
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No source date for the package's time stamps (${rc}): ${epoch}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
