# Writes the test run's installation with the data kit into DIR afresh: into a folder beside it
# first, so that DIR is either the whole installation or not there.
#   cmake -DDATAKIT=... -DDIR=... -P kit_write.cmake
string(REGEX REPLACE "/$" "" dir "${DIR}")
file(REMOVE_RECURSE "${dir}" "${dir}.new")
execute_process(COMMAND "${DATAKIT}" "${dir}.new/" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  file(REMOVE_RECURSE "${dir}.new")
  message(FATAL_ERROR "datakit failed: ${rc}")
endif()
file(RENAME "${dir}.new" "${dir}")
