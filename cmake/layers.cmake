# A layer is every .cpp below its folder (programs' main files excepted),
# built as one static library; its tests are every *_test.cpp below
# tests/<layer>/, built as one test program with the shared files of
# tests/support/ (the test entry among them). New files are picked up
# without editing this file. Every layer sees the whole root as its include
# folder; tools/layer_check.py keeps the includes in the order of the
# README's Layout table (no file includes a header of a layer after its own).

function(vantrel_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(main|siggen_main|bench_main)\\.cpp$")
  if(sources)
    add_library(vantrel_${name} STATIC ${sources})
    target_include_directories(vantrel_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(vantrel_${name} PUBLIC ${ARGN})
  else()
    add_library(vantrel_${name} INTERFACE)
    target_include_directories(vantrel_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(vantrel_${name} INTERFACE ${ARGN})
  endif()
endfunction()

# Under the address sanitizer the tests' own files build unoptimised: they
# compile in half the time, and what they run is mostly the layers' code,
# which keeps the build's optimisation. (The test framework header is
# precompiled with the same level, as it must be.)
function(vantrel_test_optimisation target)
  if(CMAKE_BUILD_TYPE STREQUAL "Asan")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# The shared test files are built once per build, as an object library each
# test program links, with the precompiled test framework header that every
# test program reuses (the same flags, so the same precompiled header).
function(vantrel_test_support)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_library(vantrel_test_support OBJECT ${support})
  target_include_directories(vantrel_test_support PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(vantrel_test_support PUBLIC vantrel_platform GTest::gtest)
  target_compile_definitions(vantrel_test_support PUBLIC
    VANTREL_BINARY="$<TARGET_FILE:vantrel>"
    VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_precompile_headers(vantrel_test_support PRIVATE <gtest/gtest.h>)
  vantrel_test_optimisation(vantrel_test_support)
  # Every test program, and what they run: `--target test_programs`.
  add_custom_target(test_programs)
endfunction()

# Each test case is a test of its own in CTest, labelled with its layer (so
# `ctest -L '^framework$'` runs one layer's tests), and fails when it runs
# longer than VANTREL_TEST_TIMEOUT seconds (a hang). Test programs that run
# the program itself need `add_dependencies(<layer>_tests vantrel)`; the
# others build without it.
function(vantrel_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  if(NOT TARGET vantrel_test_support)
    vantrel_test_support()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE vantrel_test_support ${ARGN} vantrel_tools GTest::gtest)
  target_precompile_headers(${name}_tests REUSE_FROM vantrel_test_support)
  vantrel_test_optimisation(${name}_tests)
  add_dependencies(test_programs ${name}_tests)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${VANTREL_TEST_TIMEOUT} LABELS ${name})
endfunction()
