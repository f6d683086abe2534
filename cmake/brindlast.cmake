# Helpers shared by every folder.

set(BRINDLAST_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# __FILE__ relative to the repository root, so texts that name a source are
# the same on every machine. A compiler launcher may hand the compiler the
# sources by their path relative to the build folder (ccache with its
# base_dir set does): that prefix is mapped too.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
file(RELATIVE_PATH brindlast_source_from_build ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
string(REGEX REPLACE "/+$" "" brindlast_source_from_build "${brindlast_source_from_build}")
if(brindlast_source_from_build)
  add_compile_options(-fmacro-prefix-map=${brindlast_source_from_build}/=)
endif()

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

# brindlast_tests(<folder> [GUI] [OWN_MAIN] [SERIAL] [DEPS <libs>...])
# One GoogleTest executable per test folder: tests/<folder>/*.cpp. Every test
# runs twice: as it is, and under the locale BRINDLAST_TEST_LOCALE (a decimal
# comma), its name then prefixed with that locale's language and territory.
# GUI: tests that need the display. Their main (gui_test_main) makes the
# application object, and every test runs on Qt's offscreen platform, so no
# display is needed; BRINDLAST_REVIEW_DIR names the folder for pictures
# written for review.
# OWN_MAIN: with GUI, the folder has a main of its own, which makes the
# application object on the platform it chooses, in place of gui_test_main.
# SERIAL: the folder's tests run one at a time (they share a file named
# after the executable); other tests still run beside them.
function(brindlast_tests folder)
  cmake_parse_arguments(ARG "GUI;SERIAL;OWN_MAIN" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe ${folder}_tests)
  add_executable(${exe} ${sources})
  target_compile_options(${exe} PRIVATE ${BRINDLAST_WARNINGS})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_compile_definitions(${exe} PRIVATE
    BRINDLAST_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/data")
  set(properties)
  if(ARG_GUI)
    set_target_properties(${exe} PROPERTIES AUTOMOC ON)
    if(ARG_OWN_MAIN)
      target_link_libraries(${exe} PRIVATE brindlast_test_locale vcl_qt vex_bcb Qt6::Test)
    else()
      target_link_libraries(${exe} PRIVATE gui_test_main Qt6::Test)
    endif()
    target_compile_definitions(${exe} PRIVATE BRINDLAST_REVIEW_DIR="${PROJECT_BINARY_DIR}/review")
    list(APPEND properties ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen")
  else()
    target_link_libraries(${exe} PRIVATE brindlast_test_main)
  endif()
  if(ARG_SERIAL)
    list(APPEND properties RESOURCE_LOCK ${exe})
  endif()
  if(properties)
    list(PREPEND properties PROPERTIES)
  endif()
  # Listing the tests takes a moment; the build waits for it up to the
  # tests' far net (test_support::far_net_seconds), so that a busy machine
  # never fails a build, and a program that hangs still does.
  gtest_discover_tests(${exe} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 600 ${properties})
  string(REGEX REPLACE "[.@].*" "" locale_prefix "${BRINDLAST_TEST_LOCALE}")
  if(NOT properties)
    set(properties PROPERTIES)
  endif()
  gtest_discover_tests(${exe} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 600 TEST_PREFIX "${locale_prefix}/"
    ${properties} ENVIRONMENT "BRINDLAST_TEST_LOCALE=${BRINDLAST_TEST_LOCALE}")
endfunction()
