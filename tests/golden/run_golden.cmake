# Runs one batch script and compares its transcript with the expected one.
# Variables: RUNNER, SCRIPT, EXPECTED, ACTUAL; RUNNER_ARGS, options before
# the script separated by "|" (may be empty).
string(REPLACE "|" ";" runner_args "${RUNNER_ARGS}")
execute_process(
  COMMAND ${RUNNER} ${runner_args} ${SCRIPT}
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
