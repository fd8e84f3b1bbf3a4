# Builds the package, unpacks it with dpkg-deb -x into a scratch root and plays a script with the
# installed ritmora-cli. Fails with a message naming what is missing or wrong.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out ${WORK}/root ${WORK}/data)

execute_process(COMMAND cpack -G DEB -B ${WORK}/out --config ${BUILD}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}\n${err}")
endif()
file(GLOB debs ${WORK}/out/*.deb)
list(LENGTH debs n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${WORK}/out, found: ${debs}")
endif()

execute_process(COMMAND dpkg-deb -x ${debs} ${WORK}/root RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed: ${err}")
endif()

foreach(f usr/bin/ritmora usr/bin/ritmora-cli usr/share/applications/ritmora.desktop
          usr/share/icons/hicolor/48x48/apps/ritmora.png usr/share/icons/hicolor/256x256/apps/ritmora.png
          usr/share/man/man6/ritmora.6.gz usr/share/man/man6/ritmora-cli.6.gz)
  if(NOT EXISTS ${WORK}/root/${f})
    message(FATAL_ERROR "the package lacks ${f}")
  endif()
endforeach()

# The fonts come from their own package, never copied in.
file(GLOB_RECURSE fonts ${WORK}/root/*.ttf)
if(fonts)
  message(FATAL_ERROR "the package copies fonts: ${fonts}")
endif()
execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends)
if(NOT depends MATCHES "fonts-dejavu-core")
  message(FATAL_ERROR "the package does not depend on fonts-dejavu-core: ${depends}")
endif()

# The launcher entry starts the installed program and names the installed icon.
file(READ ${WORK}/root/usr/share/applications/ritmora.desktop entry)
if(NOT entry MATCHES "\nExec=ritmora\n" OR NOT entry MATCHES "\nIcon=ritmora\n")
  message(FATAL_ERROR "the launcher entry does not start ritmora with its icon:\n${entry}")
endif()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${WORK}/root/usr/share/applications/ritmora.desktop RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
  endif()
endif()

execute_process(COMMAND ${WORK}/root/usr/bin/ritmora-cli --data-dir ${WORK}/data ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed ritmora-cli failed (${rc}):\n${out}\n${err}")
endif()
