# Every game folder sees exactly the folders below it that its layer names, through the include
# root it compiles against: a lower folder that includes a higher one does not build.
# cmake -DBINARY_DIR=... -DSRC_DIR=... -DCXX=... -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
include(${BINARY_DIR}/layers.cmake)
# The probes go to the working folder, the test's own.
set(work ${CMAKE_CURRENT_BINARY_DIR}/layer-check)
file(MAKE_DIRECTORY ${work})

# One header of each folder that has any.
foreach(folder IN LISTS QW_LAYER_ORDER)
  file(GLOB_RECURSE headers RELATIVE ${SRC_DIR} ${SRC_DIR}/${folder}/*.h)
  if(headers)
    list(GET headers 0 header_${folder})
  endif()
endforeach()

set(failures "")
foreach(layer IN LISTS QW_LAYER_ORDER)
  set(probe "")
  foreach(other IN LISTS QW_LAYER_ORDER)
    if(NOT header_${other})
      continue()
    endif()
    set(expected 0)
    if(other IN_LIST QW_LAYER_${layer})
      set(expected 1)
    endif()
    string(APPEND probe "#if __has_include(\"${header_${other}}\") != ${expected}\n"
                        "#error \"${layer} sees ${other}: expected ${expected}\"\n#endif\n")
  endforeach()
  file(WRITE ${work}/${layer}.cpp "${probe}")
  execute_process(COMMAND ${CXX} -std=c++20 -E -I${BINARY_DIR}/layers/${layer} ${work}/${layer}.cpp
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND failures "${err}")
  endif()
endforeach()

# And the plain case, as a developer would meet it: the board includes a scene builder.
file(WRITE ${work}/bad.cpp "#include \"scenes/Composition.h\"\n")
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${BINARY_DIR}/layers/board ${work}/bad.cpp
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "scenes/Composition.h(: No such file|' file not found)")
  string(APPEND failures "board could include scenes/Composition.h (${rc}): ${err}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "layers: ${QW_LAYER_ORDER}")
