# Plays one golden script in one language and compares the pictures it took with its goldens.
# The script is written for Turkish; for English its language choice becomes "english". Its
# pictures go to SHOTS/LANG/NAME (the script's screenshots name files there). With
# RITMORA_GOLDENS_TAKE_ONLY=1 in the environment only the pictures are taken (the remake does
# that, then compares all of them at once).
set(shots ${SHOTS}/${LANG}/${NAME})
set(data ${WORK}/data/${LANG}/${NAME})
file(REMOVE_RECURSE ${shots} ${data})
file(MAKE_DIRECTORY ${shots} ${data})

file(READ ${SCRIPT} text)
if(LANG STREQUAL "en")
  string(REPLACE "dilsecme/turkce" "dilsecme/english" text "${text}")
endif()
set(played ${WORK}/scripts/${LANG}/${NAME}.rit)
file(WRITE ${played} "${text}")

file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(args "")
if(first_line MATCHES "^# args: (.*)$")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

execute_process(COMMAND ${CLI} --data-dir ${data} ${args} ${played} WORKING_DIRECTORY ${shots} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "golden script ${SCRIPT} (${LANG}) exited with ${rc}")
endif()
if("$ENV{RITMORA_GOLDENS_TAKE_ONLY}" STREQUAL "1")
  return()
endif()

set(review ${WORK}/review/${LANG}/${NAME})
execute_process(COMMAND ${DIFF} ${GOLDENS}/${LANG}/${NAME} ${shots} ${review} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the pictures of ${NAME} (${LANG}) differ from their goldens: see ${review}/index.html. "
                      "After an intended change: bash scripts/goldens.sh remake")
endif()
