# Each header of a folder compiles on its own, so a file can include just the one it needs
# (an event record without the whole catalogue) whatever came before it.
# cmake -DBINARY_DIR=... -DSRC_DIR=... -DCXX=... -DFOLDER=events -P CheckStandaloneHeaders.cmake
cmake_minimum_required(VERSION 3.25)
set(work ${CMAKE_CURRENT_BINARY_DIR}/standalone-${FOLDER})
file(MAKE_DIRECTORY ${work})
file(GLOB headers RELATIVE ${SRC_DIR} ${SRC_DIR}/${FOLDER}/*.h)
if(NOT headers)
  message(FATAL_ERROR "no headers in ${SRC_DIR}/${FOLDER}")
endif()
set(failures "")
foreach(header IN LISTS headers)
  get_filename_component(name ${header} NAME_WE)
  # Twice: the header guards itself too.
  file(WRITE ${work}/${name}.cpp "#include \"${header}\"\n#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror
                          -I${BINARY_DIR}/layers/${FOLDER} ${work}/${name}.cpp
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND failures "${header} does not compile alone:\n${err}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
