# What makes a build cheaper without changing what it builds: the compiler cache, a faster
# linker, precompiled headers and batched sources. Each can be turned off to compare
# (-DQW_CCACHE=OFF, -DQW_LINKER=default, -DQW_PCH=OFF, -DQW_UNITY=OFF).

# A second build of the same sources on this machine comes from the cache.
find_program(QW_CCACHE_PROGRAM ccache)
option(QW_CCACHE "Compile through ccache when it is installed" ON)
if(QW_CCACHE AND QW_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Precompiled headers and __DATE__ would make every entry a miss.
  set(qw_ccache_env CCACHE_SLOPPINESS=pch_defines,time_macros)
  if(NOT DEFINED ENV{CCACHE_BASEDIR})
    list(APPEND qw_ccache_env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR})
  endif()
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${qw_ccache_env} ${QW_CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

# mold links the large sanitized test programs several times faster than GNU ld; lld next.
find_program(QW_MOLD mold)
find_program(QW_LLD ld.lld)
set(QW_LINKER auto CACHE STRING "Linker: auto (mold, then lld, then the default), mold, lld or default")
set(qw_linker ${QW_LINKER})
if(qw_linker STREQUAL "auto")
  if(QW_MOLD)
    set(qw_linker mold)
  elseif(QW_LLD)
    set(qw_linker lld)
  else()
    set(qw_linker default)
  endif()
endif()
if(NOT qw_linker STREQUAL "default")
  add_link_options(-fuse-ld=${qw_linker})
endif()
message(STATUS "Linker: ${qw_linker}")

# Unity batches: a library's sources compile a few to a translation unit, so the headers they
# share are read once per batch. Files that clash with their neighbours set
# SKIP_UNITY_BUILD_INCLUSION.
if(QW_UNITY)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

# Flags of the code of the gtest programs alone, after the configuration's: the tests' build
# compiles the game at -O1 and the tests' own code at -O0, where it compiles fastest.
set(QW_TEST_CODE_FLAGS "" CACHE STRING "Extra compile flags of the gtest programs' own sources")

# Two precompiled headers, each built once: the standard library and JSON (qw_pch_game), and
# with the test framework added (qw_pch_tests). qw_speed_up_targets() has the others reuse them.
function(qw_precompile_roots options)
  if(NOT QW_PCH)
    return()
  endif()
  set(std <algorithm> <array> <chrono> <cstdint> <filesystem> <fstream> <functional> <map>
          <memory> <mutex> <optional> <set> <sstream> <stdexcept> <string> <string_view>
          <thread> <unordered_map> <utility> <variant> <vector>)
  file(WRITE ${CMAKE_BINARY_DIR}/pch/empty.cpp "")
  add_library(qw_pch_game STATIC ${CMAKE_BINARY_DIR}/pch/empty.cpp)
  target_link_libraries(qw_pch_game PRIVATE ${options} nlohmann_json::nlohmann_json)
  target_precompile_headers(qw_pch_game PRIVATE ${std} <nlohmann/json.hpp>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without its build time in the header, ccache can tell it is the same one.
    target_compile_options(qw_pch_game PRIVATE -Xclang -fno-pch-timestamp)
  endif()
  if(QW_BUILD_TESTS)
    find_package(GTest REQUIRED)
    add_library(qw_pch_tests STATIC ${CMAKE_BINARY_DIR}/pch/empty.cpp)
    target_link_libraries(qw_pch_tests PRIVATE ${options} nlohmann_json::nlohmann_json GTest::gtest
                                               GTest::gmock)
    target_precompile_headers(qw_pch_tests PRIVATE ${std} <nlohmann/json.hpp> <gtest/gtest.h>
                              <gmock/gmock.h>)
    target_compile_options(qw_pch_tests PRIVATE ${QW_TEST_CODE_FLAGS})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(qw_pch_tests PRIVATE -Xclang -fno-pch-timestamp)
    endif()
  endif()
endfunction()

# Called once every target is declared: libraries and programs reuse the shared headers,
# libraries compile in batches. New targets need nothing of their own.
function(qw_speed_up_targets)
  foreach(dir IN ITEMS ${ARGN})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR target MATCHES "^qw_pch_")
        continue()
      endif()
      get_target_property(libs ${target} LINK_LIBRARIES)
      if(libs MATCHES "GTest::")
        target_compile_options(${target} PRIVATE ${QW_TEST_CODE_FLAGS})
      endif()
      if(QW_PCH)
        if(TARGET qw_pch_tests AND libs MATCHES "GTest::")
          target_precompile_headers(${target} REUSE_FROM qw_pch_tests)
        else()
          target_precompile_headers(${target} REUSE_FROM qw_pch_game)
        endif()
      endif()
      if(QW_UNITY AND type STREQUAL "STATIC_LIBRARY")
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
      endif()
    endforeach()
  endforeach()
endfunction()

# qw_unity_alone(files...): paths from the source root of files compiled on their own, in every
# folder of the build (qw_dirs) that may compile them.
function(qw_unity_alone)
  set(dirs)
  foreach(dir IN LISTS qw_dirs)
    list(APPEND dirs ${CMAKE_SOURCE_DIR}/${dir})
  endforeach()
  foreach(file IN LISTS ARGN)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} DIRECTORY ${dirs}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
