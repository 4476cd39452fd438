# trevalo_test(NAME sources... LIBS libs... [LABELS labels...])
# A GoogleTest program in build/bin, linked with the shared test host (tests/support); its tests
# run from the source root so that fixtures under ../shared/fixtures and files under resources/
# are found by relative path as well.
function(trevalo_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  trevalo_require_files(${T_SOURCES})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gmock GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TREVALO_SOURCE_DIR="${TREVALO_ROOT}")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${TREVALO_ROOT} DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${T_LABELS}")
endfunction()

# trevalo_xvfb_test(NAME TARGET DISPLAY n SERVER "Xvfb arguments")
# Runs the test program TARGET against a private Xvfb started by xvfb-run (label x11), or
# directly where xvfb-run is missing (the program then skips without a display). Each test
# starts its search for a free display number at its own n, and the xvfb lock keeps two servers
# from starting together, so they cannot pick the same number.
find_program(XVFB_RUN xvfb-run)
function(trevalo_xvfb_test name)
  cmake_parse_arguments(X "" "TARGET;DISPLAY;SERVER" "" ${ARGN})
  if(XVFB_RUN)
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -n ${X_DISPLAY} -s "${X_SERVER}"
                                  $<TARGET_FILE:${X_TARGET}>)
  else()
    add_test(NAME ${name} COMMAND ${X_TARGET})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS x11 WORKING_DIRECTORY ${TREVALO_ROOT}
                                          TIMEOUT 300 RESOURCE_LOCK xvfb)
endfunction()
