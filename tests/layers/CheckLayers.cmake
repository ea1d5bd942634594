# Every game folder sees itself, the engine and exactly the folders its layer names, through the
# include folders it really compiles with: an include of any other folder does not build.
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

function(flags_of layer out)
  file(READ ${BINARY_DIR}/layer-includes/${layer}.txt dirs)
  string(STRIP "${dirs}" dirs)
  set(flags "")
  foreach(dir IN LISTS dirs)
    list(APPEND flags -I${dir})
  endforeach()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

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
  flags_of(${layer} flags)
  execute_process(COMMAND ${CXX} -std=c++20 -E ${flags} ${work}/${layer}.cpp
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND failures "${err}")
  endif()
endforeach()

# And the plain cases, as a developer would meet them: a folder includes one it does not name,
# above it (the board a scene builder), beside it (the board a hint) or one its own neighbour
# names (the hints the level's referee).
foreach(bad "board scenes/Composition.h" "board hints/Hint.h" "hints play/LevelManager.h")
  separate_arguments(bad)
  list(GET bad 0 layer)
  list(GET bad 1 header)
  file(WRITE ${work}/bad.cpp "#include \"${header}\"\n")
  flags_of(${layer} flags)
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${work}/bad.cpp
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "${header}(: No such file|' file not found)")
    string(APPEND failures "${layer} could include ${header} (${rc}): ${err}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "layers: ${QW_LAYER_ORDER}")
