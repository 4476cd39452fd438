# Tests write their scratch files below testing::TempDir(), which is the build tree's tmp/
# (TEST_TMPDIR), so that test runs of two build trees at once never share a file.
set(TREVALO_TEST_TMPDIR ${CMAKE_BINARY_DIR}/tmp/)
file(MAKE_DIRECTORY ${TREVALO_TEST_TMPDIR})

# trevalo_test(NAME SOURCES files... LIBS libs... [LABELS labels...] [ALONE])
# A GoogleTest program in build/bin, linked with the shared test host (tests/support/TestHost.h).
# ALONE, for a room below the windows tested on its own, links only LIBS and the host's
# GoogleTest part (ExpectThrow.h), so that a dependency on a room above fails the link. The
# tests run from the source root so that fixtures under ../shared/fixtures and files under
# resources/ are found by relative path as well.
function(trevalo_test name)
  cmake_parse_arguments(T "ALONE" "" "SOURCES;LIBS;LABELS" ${ARGN})
  trevalo_require_files(${T_SOURCES})
  set(support test_support)
  if(T_ALONE)
    set(support test_support_base)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${support} GTest::gmock GTest::gtest
                                        GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TREVALO_SOURCE_DIR="${TREVALO_ROOT}")
  # An empty value would vanish from the property list, so LABELS goes in only when given.
  set(properties ENVIRONMENT "TEST_TMPDIR=${TREVALO_TEST_TMPDIR}")
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${TREVALO_ROOT} DISCOVERY_TIMEOUT 60
                       PROPERTIES ${properties})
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
                                          TIMEOUT 300 RESOURCE_LOCK xvfb
                                          ENVIRONMENT "TEST_TMPDIR=${TREVALO_TEST_TMPDIR}")
endfunction()
