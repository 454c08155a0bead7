# Installs the build into a fresh prefix and runs what a user runs there: the
# tool writes the demo library, the program opens it and saves its window.
#   cmake -DBUILD=<build tree> -DPREFIX=<empty folder> -P installed_program.cmake
cmake_minimum_required(VERSION 3.25)
include(GNUInstallDirs)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(bin ${PREFIX}/${CMAKE_INSTALL_BINDIR})
foreach(file ${bin}/kelvor ${bin}/kelvor-library ${PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/kelvor/README.md
             ${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/kelvor.desktop
             ${PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/kelvor.svg)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(STRINGS ${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/kelvor.desktop entry)
if(NOT "MimeType=x-scheme-handler/kelvor;" IN_LIST entry OR NOT "Exec=kelvor %u" IN_LIST entry)
  message(FATAL_ERROR "the desktop entry does not hand kelvor:// addresses to the program")
endif()
find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND ${validate} ${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/kelvor.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "the desktop entry is not valid: ${out}")
  endif()
endif()

execute_process(COMMAND ${bin}/kelvor-library demo ${PREFIX}/library RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "the installed kelvor-library could not write the demo library (${rc})")
endif()
execute_process(COMMAND ${bin}/kelvor --data-root ${PREFIX}/library --screenshot ${PREFIX}/window.png
                RESULT_VARIABLE rc)
if(rc OR NOT EXISTS ${PREFIX}/window.png)
  message(FATAL_ERROR "the installed kelvor did not open the demo library (${rc})")
endif()
message(STATUS "installed program and tool work from ${PREFIX}")
