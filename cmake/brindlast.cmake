# Helpers shared by every folder.

set(BRINDLAST_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# __FILE__ relative to the repository root, so texts that name a source are
# the same on every machine.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

# brindlast_library(<name> [DEPS <libs>...])
# One static library per folder, made of every .cpp in the folder (and its
# sub-folders listed in SUBDIRS). Headers are included as "<folder>/<file>.h"
# from the repository root.
function(brindlast_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${BRINDLAST_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# brindlast_tests(<folder> [DEPS <libs>...])
# One GoogleTest executable per test folder: tests/<folder>/*.cpp, with the
# main of tests/common/test_main.cpp. Every test runs twice: as it is, and
# under the locale BRINDLAST_TEST_LOCALE (a decimal comma), its name then
# prefixed with that locale's language and territory.
function(brindlast_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe ${folder}_tests)
  add_executable(${exe} ${sources})
  target_compile_options(${exe} PRIVATE ${BRINDLAST_WARNINGS})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} brindlast_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${exe} PRIVATE
    BRINDLAST_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/data")
  gtest_discover_tests(${exe} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
  string(REGEX REPLACE "[.@].*" "" locale_prefix "${BRINDLAST_TEST_LOCALE}")
  gtest_discover_tests(${exe} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60 TEST_PREFIX "${locale_prefix}/"
    PROPERTIES ENVIRONMENT "BRINDLAST_TEST_LOCALE=${BRINDLAST_TEST_LOCALE}")
endfunction()
