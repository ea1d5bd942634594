# The folders of the source tree as a graph, enforced by the compiler: every library compiles
# against an include root of its own that links in only the folders of src/ it names. An include
# of any other folder finds no such file.

set(QW_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)
set(QW_SRC_DIR ${CMAKE_SOURCE_DIR}/src)
set_property(GLOBAL PROPERTY QW_LAYER_ORDER "")

# Makes ${QW_LAYERS_DIR}/<name> hold links to the given folders of src/ (and nothing else).
function(qw_include_root name)
  set(root ${QW_LAYERS_DIR}/${name})
  file(MAKE_DIRECTORY ${root})
  file(GLOB present LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  foreach(entry IN LISTS present)
    if(NOT entry IN_LIST ARGN)
      file(REMOVE ${root}/${entry})
    endif()
  endforeach()
  foreach(dir IN LISTS ARGN)
    if(NOT IS_SYMLINK ${root}/${dir})
      file(CREATE_LINK ${QW_SRC_DIR}/${dir} ${root}/${dir} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# A static library of the given sources, or an interface library while a folder has none.
function(qw_add_library target srcs)
  if(srcs)
    add_library(${target} STATIC ${srcs})
  else()
    add_library(${target} INTERFACE)
  endif()
  set_property(TARGET ${target} PROPERTY QW_HAS_SOURCES "${srcs}")
endfunction()

# Compiles `target` against include root `root` and links it to the libraries that follow.
function(qw_link target root)
  get_target_property(srcs ${target} QW_HAS_SOURCES)
  set(scope PUBLIC)
  if(NOT srcs)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${root})
  target_link_libraries(${target} ${scope} ${ARGN})
endfunction()

# qw_layer(name [DEPS game folders] [LIBS other libraries]): src/<name> as qw_<name>.
# It sees the engine, itself and the folders its DEPS name, and nothing else: not what those
# see in turn. A header it includes that includes another folder needs that folder named too.
function(qw_layer name)
  cmake_parse_arguments(L "" "" "DEPS;LIBS" ${ARGN})
  set(dep_targets)
  foreach(dep IN LISTS L_DEPS)
    get_property(known GLOBAL PROPERTY QW_LAYER_${dep} SET)
    if(NOT known)
      message(FATAL_ERROR "layer ${name}: ${dep} must be declared before it (no cycles)")
    endif()
    list(APPEND dep_targets qw_${dep})
  endforeach()
  set(sees ${name} ${L_DEPS})
  list(REMOVE_DUPLICATES sees)
  set_property(GLOBAL PROPERTY QW_LAYER_${name} ${sees})
  set_property(GLOBAL APPEND PROPERTY QW_LAYER_ORDER ${name})

  qw_include_root(${name} platform ${sees})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${QW_SRC_DIR}/${name}/*.cpp)
  qw_add_library(qw_${name} "${srcs}")
  # The root stays private: a layer that links this one compiles against its own root, so
  # sight does not pass from one layer to the next.
  if(srcs)
    target_include_directories(qw_${name} PRIVATE ${QW_LAYERS_DIR}/${name})
    target_link_libraries(qw_${name} PUBLIC qw_engine ${dep_targets} ${L_LIBS})
  else()
    target_link_libraries(qw_${name} INTERFACE qw_engine ${dep_targets} ${L_LIBS})
  endif()
endfunction()

# Every folder of src/ is the engine, main(), or a declared layer; relative includes would step
# around the include roots. Writes what the layer test needs.
function(qw_layers_done)
  get_property(order GLOBAL PROPERTY QW_LAYER_ORDER)
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${QW_SRC_DIR} ${QW_SRC_DIR}/*)
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${QW_SRC_DIR}/${folder} AND NOT folder MATCHES "^(platform|app)$"
       AND NOT folder IN_LIST order)
      message(FATAL_ERROR "src/${folder} is not a declared layer: add a qw_layer() line for it")
    endif()
  endforeach()
  file(GLOB_RECURSE game_files CONFIGURE_DEPENDS ${QW_SRC_DIR}/*.h ${QW_SRC_DIR}/*.cpp)
  foreach(file IN LISTS game_files)
    file(STRINGS ${file} relative REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\.?/")
    if(relative)
      message(FATAL_ERROR "${file}: includes by a relative path (${relative}); name the folder")
    endif()
  endforeach()

  set(text "set(QW_LAYER_ORDER ${order})\n")
  foreach(name IN LISTS order)
    get_property(sees GLOBAL PROPERTY QW_LAYER_${name})
    string(APPEND text "set(QW_LAYER_${name} ${sees})\n")
    # The include folders the layer's sources really compile with, usage requirements of what
    # it links included; a folder without sources compiles only inside its users.
    get_target_property(srcs qw_${name} QW_HAS_SOURCES)
    set(dirs ${QW_LAYERS_DIR}/${name})
    if(srcs)
      set(dirs "$<TARGET_PROPERTY:qw_${name},INCLUDE_DIRECTORIES>")
    endif()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layer-includes/${name}.txt CONTENT "${dirs}")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.cmake "${text}")
endfunction()
