# Runs the summary program on one input and compares its whole console output
# and its exit status with the expected ones.
#   -DPROGRAM=... -DINPUT=... -DEXPECTED_STATUS=n
#   and either -DEXPECTED_FILE=... or -DEXPECTED_TEXT=...
execute_process(COMMAND ${PROGRAM} ${INPUT} OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(DEFINED EXPECTED_FILE)
  file(READ ${EXPECTED_FILE} expected)
else()
  set(expected "${EXPECTED_TEXT}\n")
endif()
if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}; output:\n${output}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs.\n--- got:\n${output}--- expected:\n${expected}")
endif()
