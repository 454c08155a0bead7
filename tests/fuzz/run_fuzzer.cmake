# Runs FUZZER for SECONDS from CORPUS; what it adds goes to SCRATCH. A crash,
# a sanitizer report, a leak or an input slower than 10 s fails the test and
# leaves the input in SCRATCH.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=65536
          -artifact_prefix=${SCRATCH}/ ${SCRATCH} ${CORPUS}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX MATCH "Done [0-9]+ runs in [0-9]+ second" done "${output}")
message(STATUS "${done}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzz target failed (${result}):\n${output}")
endif()
