# The golden test itself: the start screens played against goldens in which the language choice
# is the start screen's picture must fail, naming the review page that holds the difference.
set(work ${WORK}/runner-check)
file(REMOVE_RECURSE ${work})
file(COPY ${GOLDENS}/tr/start DESTINATION ${work}/goldens/tr)
file(COPY_FILE ${work}/goldens/tr/start/start.png ${work}/goldens/tr/start/language.png)
set(ENV{RITMORA_GOLDENS_TAKE_ONLY} "")
execute_process(COMMAND ${CMAKE_COMMAND} -DCLI=${CLI} -DDIFF=${DIFF} -DSCRIPT=${SCRIPT} -DLANG=tr -DNAME=start
                        -DGOLDENS=${work}/goldens -DSHOTS=${work}/shots -DWORK=${work} -P ${RUNNER}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the golden test passed although a picture differs from its golden")
endif()
if(NOT err MATCHES "differ from their goldens: see" OR NOT err MATCHES "review/tr/start/index.html")
  message(FATAL_ERROR "the failure does not name the review page:\n${err}")
endif()
if(NOT out MATCHES "changed language.png" OR out MATCHES "changed start.png")
  message(FATAL_ERROR "the comparison should find only language.png changed:\n${out}")
endif()
if(NOT EXISTS ${work}/review/tr/start/diff/language.png)
  message(FATAL_ERROR "no picture of the difference in ${work}/review/tr/start/diff")
endif()
