# Runs one driver script on a fresh data folder; the test fails when the driver exits non-zero.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${CLI} --data-dir ${DATA} ${ARGS} ${SCRIPT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} exited with ${rc}")
endif()
