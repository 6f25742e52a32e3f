# A generator's own tests: one binary of SOURCES linked to LIBRARIES, each test registered
# with CTest under `PREFIX.`. Tool folders are added before the top level turns testing on,
# so this turns it on for the folder. GoogleTest is included here, at the top level, because
# its discovery reads variables that the include sets in the including scope.
find_package(GTest REQUIRED)
include(GoogleTest)

function(vex_tool_tests name prefix)
  cmake_parse_arguments(T "" "" "SOURCES;LIBRARIES" ${ARGN})
  enable_testing()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBRARIES} GTest::gtest GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${VEX_WARNINGS})
  gtest_discover_tests(${name} TEST_PREFIX ${prefix}. DISCOVERY_MODE PRE_TEST)
endfunction()
