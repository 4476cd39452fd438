# trevalo_test(NAME sources... LIBS libs... [LABELS labels...])
# A GoogleTest program in build/bin; its tests run from the source root so that fixtures under
# ../shared/fixtures and files under resources/ are found by relative path as well.
function(trevalo_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TREVALO_SOURCE_DIR="${TREVALO_ROOT}")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${TREVALO_ROOT} DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${T_LABELS}")
endfunction()
