# Runs one batch script and compares its transcript with the expected one.
# Variables: RUNNER, SCRIPT, EXPECTED, ACTUAL.
execute_process(
  COMMAND ${RUNNER} ${SCRIPT}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)
set(actual "${out}[exit ${status}]\n")
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${ACTUAL} "${actual}")
  message(FATAL_ERROR "transcript differs from ${EXPECTED}\n"
                      "actual transcript: ${ACTUAL}\n"
                      "standard error:\n${err}")
endif()
