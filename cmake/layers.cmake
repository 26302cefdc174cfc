# A layer is every .cpp below its folder (programs' main files excepted),
# built as one static library; its tests are every *_test.cpp below
# tests/<layer>/, built as one test program with the shared files of
# tests/support/ (the test entry among them). New files are picked up
# without editing this file.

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

function(vantrel_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_executable(${name}_tests ${sources} ${support})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} vantrel_tools GTest::gtest)
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name}_tests PRIVATE
    VANTREL_BINARY="$<TARGET_FILE:vantrel>"
    VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(${name}_tests vantrel)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
endfunction()
