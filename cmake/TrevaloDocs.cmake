# trevalo_add_docs()
# With Doxygen installed, the target "docs" (not built by default) writes the API reference of
# the public headers, the README as its main page, to build/docs/html; once built, it is
# installed into share/doc/trevalo/html. The headers' comments are plain // comments, which the
# pages show with each header's source.
function(trevalo_add_docs)
  find_package(Doxygen QUIET)
  if(NOT DOXYGEN_FOUND)
    message(STATUS "Doxygen not found: no docs target")
    return()
  endif()
  set(DOXYGEN_PROJECT_NAME Trevalo)
  set(DOXYGEN_PROJECT_NUMBER ${PROJECT_VERSION})
  set(DOXYGEN_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/docs)
  set(DOXYGEN_USE_MDFILE_AS_MAINPAGE ${TREVALO_ROOT}/README.md)
  set(DOXYGEN_FILE_PATTERNS *.h)
  set(DOXYGEN_RECURSIVE YES)
  set(DOXYGEN_EXTRACT_ALL YES)
  set(DOXYGEN_EXTRACT_STATIC YES)
  set(DOXYGEN_EXTRACT_ANON_NSPACES NO)
  set(DOXYGEN_STRIP_FROM_PATH ${TREVALO_ROOT} ${CMAKE_BINARY_DIR}/generated)
  set(DOXYGEN_STRIP_FROM_INC_PATH ${TREVALO_ROOT} ${CMAKE_BINARY_DIR}/generated)
  set(DOXYGEN_FULL_PATH_NAMES YES)
  set(DOXYGEN_GENERATE_LATEX NO)
  set(DOXYGEN_GENERATE_TREEVIEW YES)
  set(DOXYGEN_QUIET YES)
  set(DOXYGEN_WARN_IF_UNDOCUMENTED NO)
  set(DOXYGEN_EXCLUDE_PATTERNS */x11/* */demo/*)
  list(APPEND DOXYGEN_EXCLUDE_PATTERNS ${TREVALO_PRIVATE_HEADERS})
  list(TRANSFORM DOXYGEN_EXCLUDE_PATTERNS PREPEND "*/" REGEX "^[^*]")
  doxygen_add_docs(docs ${TREVALO_ROOT}/README.md ${TREVALO_ROOT}/platform
                   ${TREVALO_ROOT}/components ${TREVALO_VERSION_HEADER}
                   COMMENT "API reference into ${CMAKE_BINARY_DIR}/docs/html")
  install(DIRECTORY ${CMAKE_BINARY_DIR}/docs/html/ DESTINATION ${TREVALO_INSTALL_DOCDIR}/html
          OPTIONAL)
endfunction()
