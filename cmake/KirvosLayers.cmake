# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that keep the per-folder CMake files one line long.

# kirvos_add_layer(NAME [DEPS lib...] [QT component...])
# Builds src/NAME into the static library kirvos_NAME from every .cpp in the folder.
function(kirvos_add_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;QT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(kirvos_${name} STATIC ${sources})
    target_include_directories(kirvos_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(kirvos_${name} PUBLIC ${ARG_DEPS})
    foreach(component ${ARG_QT})
      target_link_libraries(kirvos_${name} PUBLIC Qt6::${component})
    endforeach()
  else()
    # A layer with no code yet still exists, so the layers above it can name it.
    add_library(kirvos_${name} INTERFACE)
    target_include_directories(kirvos_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(kirvos_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# kirvos_use_source_paths(TARGET): KIRVOS_SOURCE_DIR, KIRVOS_DATA_DIR and KIRVOS_BIN_DIR in the target's
# code name the folders of this build (tests/support/source_paths.h). The paths live in one generated
# file, not on every compile line, so that a compiler cache serves a clone at another path.
function(kirvos_use_source_paths target)
  if(NOT TARGET kirvos_source_paths)
    configure_file(${CMAKE_SOURCE_DIR}/tests/support/source_paths.cpp.in ${CMAKE_BINARY_DIR}/source_paths.cpp @ONLY)
    add_library(kirvos_source_paths STATIC ${CMAKE_BINARY_DIR}/source_paths.cpp)
    target_include_directories(kirvos_source_paths PUBLIC ${CMAKE_SOURCE_DIR}/tests/support)
  endif()
  target_link_libraries(${target} PRIVATE kirvos_source_paths)
  target_compile_definitions(${target} PRIVATE
    "KIRVOS_SOURCE_DIR=::kirvos::test::SourceDir()"
    "KIRVOS_DATA_DIR=::kirvos::test::DataDir()"
    "KIRVOS_BIN_DIR=::kirvos::test::BinDir()")
  target_compile_options(${target} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/source_paths.h)
endfunction()

# kirvos_add_test(FILE LIB...): one GoogleTest file becomes one test executable and one ctest entry.
function(kirvos_add_test file)
  get_filename_component(name ${file} NAME_WE)
  add_executable(${name} ${file})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main)
  kirvos_use_source_paths(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # The user's settings of every test live in the build tree, never in the real home folder.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/data-home")
endfunction()

# kirvos_add_tests(LIB...): every *_test.cpp of the current folder, linked with LIB...
function(kirvos_add_tests)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(test ${tests})
    kirvos_add_test(${test} ${ARGN})
  endforeach()
endfunction()

# kirvos_add_qt_tests(LIB...): every *_test.cpp of the current folder as a QtTest executable linked
# with LIB..., run by ctest on the offscreen platform (no display needed).
function(kirvos_add_qt_tests)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(test ${tests})
    get_filename_component(name ${test} NAME_WE)
    add_executable(${name} ${test})
    set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE
      KIRVOS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      KIRVOS_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
      KIRVOS_BIN_DIR="${KIRVOS_BIN_DIR}")
    add_dependencies(${name} kirvos_data)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # Crash-recovery copies and the user's settings of the windows' tests go to folders of the tests' own,
    # never the user's.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;XDG_STATE_HOME=${CMAKE_CURRENT_BINARY_DIR}/state/${name};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/data-home")
  endforeach()
endfunction()
