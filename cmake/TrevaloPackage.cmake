# The library as an installable package. `cmake --install build --prefix P` puts
#   P/lib/libtrevalo_<room>.a, libtrevalo_<folder>.a, libtrevalo_components.a   (or .so.VERSION)
#   P/lib/trevalo/resources/*.o       the embedded resources of static component libraries
#   P/include/trevalo/platform/..., P/include/trevalo/components/<folder>/...
#   P/lib/cmake/Trevalo/              config, version file, targets, trevalo_embed_resources
#   P/lib/pkgconfig/trevalo.pc
#   P/bin/                            the programs
#   P/share/doc/trevalo/              the README (and the API reference when built)
# Every path in these files is relative to where they lie, so the tree can be moved.
#
# Targets: Trevalo::platform (every room), Trevalo::<folder> per component, Trevalo::components
# (all of them and RegisterComponentsClasses()); the same names are ALIAS targets in this build,
# so projects that add this tree with add_subdirectory link them alike.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TREVALO_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/trevalo)
set(TREVALO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Trevalo)
set(TREVALO_INSTALL_RESOURCEDIR ${CMAKE_INSTALL_LIBDIR}/trevalo/resources)
set(TREVALO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/trevalo)

# While the major version is 0 every minor version may change the interface: shared libraries
# carry major.minor in their SONAME and the version file accepts the same minor only.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(TREVALO_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  set(TREVALO_VERSION_COMPATIBILITY SameMinorVersion)
else()
  set(TREVALO_SOVERSION ${PROJECT_VERSION_MAJOR})
  set(TREVALO_VERSION_COMPATIBILITY SameMajorVersion)
endif()

# Shared builds: installed programs and libraries find the libraries beside them.
if(BUILD_SHARED_LIBS)
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
endif()

# trevalo_package_library(TARGET NAME export-name EXPORT export-set [FILE library-name])
# Makes TARGET a library of the package: exported as Trevalo::<export-name> in the export set
# (with an ALIAS of that name here), its file named FILE (libFILE.a, libFILE.so.VERSION), its
# headers found below include/trevalo once installed. The embedded resources of a static
# library (trevalo_embed_resources) are installed beside it and stay on its link interface.
function(trevalo_package_library target)
  cmake_parse_arguments(P "" "NAME;EXPORT;FILE" "" ${ARGN})
  add_library(Trevalo::${P_NAME} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${P_NAME})
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${TREVALO_INSTALL_INCLUDEDIR}>)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${P_FILE} VERSION ${PROJECT_VERSION}
                                               SOVERSION ${TREVALO_SOVERSION})
    set_property(GLOBAL APPEND PROPERTY TREVALO_PACKAGE_LIBRARY_FILES ${P_FILE})
  endif()
  get_target_property(objects ${target} TREVALO_RESOURCE_OBJECTS)
  if(objects)
    install(FILES $<TARGET_OBJECTS:${target}_resources> DESTINATION ${TREVALO_INSTALL_RESOURCEDIR})
    foreach(object IN LISTS objects)
      set(installed "$<INSTALL_PREFIX>/${TREVALO_INSTALL_RESOURCEDIR}/${object}")
      target_link_libraries(${target} INTERFACE "$<INSTALL_INTERFACE:${installed}>")
      set_property(GLOBAL APPEND PROPERTY TREVALO_PACKAGE_RESOURCE_OBJECTS ${object})
    endforeach()
  endif()
  install(TARGETS ${target} EXPORT ${P_EXPORT}
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# trevalo_package_export(EXPORT-SET)
# Installs the export set as lib/cmake/Trevalo/<EXPORT-SET>Targets.cmake.
function(trevalo_package_export set)
  install(EXPORT ${set} NAMESPACE Trevalo:: FILE ${set}Targets.cmake
          DESTINATION ${TREVALO_INSTALL_CMAKEDIR})
endfunction()

# trevalo_package_program(TARGET...)
# Installs programs into bin/.
function(trevalo_package_program)
  install(TARGETS ${ARGN} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# trevalo_write_package_files()
# After every library is declared: the config and version files (installed, and for this build
# as the answer to find_package(Trevalo) of projects inside it, such as the example project),
# the pkg-config file and the README.
function(trevalo_write_package_files)
  get_property(components GLOBAL PROPERTY TREVALO_PACKAGE_COMPONENTS)
  set(dir ${CMAKE_BINARY_DIR}/package)
  write_basic_package_version_file(${dir}/TrevaloConfigVersion.cmake VERSION ${PROJECT_VERSION}
                                   COMPATIBILITY ${TREVALO_VERSION_COMPATIBILITY})
  set(TREVALO_PACKAGE_COMPONENTS ${components})
  configure_file(${TREVALO_ROOT}/cmake/package/TrevaloConfig.cmake.in
                 ${dir}/TrevaloConfig.cmake @ONLY)
  install(FILES ${dir}/TrevaloConfig.cmake ${dir}/TrevaloConfigVersion.cmake
                ${TREVALO_ROOT}/cmake/package/TrevaloSelectComponents.cmake
                ${TREVALO_ROOT}/cmake/TrevaloDependencies.cmake
                ${TREVALO_ROOT}/cmake/EmbedResources.cmake ${TREVALO_ROOT}/cmake/EmbedFile.cmake
                ${TREVALO_ROOT}/cmake/RequireFiles.cmake
          DESTINATION ${TREVALO_INSTALL_CMAKEDIR})

  # Inside this build the targets exist already (as the ALIAS targets): find_package only
  # checks the version and the components asked for.
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/trevalo-config.cmake
       "include(\"${TREVALO_ROOT}/cmake/package/TrevaloSelectComponents.cmake\")\n"
       "trevalo_select_components(_trevalo_load ${components})\n")
  configure_file(${dir}/TrevaloConfigVersion.cmake
                 ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/trevalo-config-version.cmake COPYONLY)

  trevalo_write_pkg_config(${dir}/trevalo.pc)
  install(FILES ${dir}/trevalo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  install(FILES ${TREVALO_ROOT}/README.md DESTINATION ${TREVALO_INSTALL_DOCDIR})
endfunction()

# The pkg-config file: the libraries in link order (components first, the rooms from the top
# down), the platform's pkg-config dependencies in Requires.private, and in Libs.private what
# only a static link needs (the resource objects, with the rtl they register in, and threads).
function(trevalo_write_pkg_config file)
  get_property(files GLOBAL PROPERTY TREVALO_PACKAGE_LIBRARY_FILES)
  set(rooms "")
  set(others "")
  foreach(name IN LISTS files)
    string(REGEX REPLACE "^trevalo_" "" short ${name})
    if(short IN_LIST TREVALO_PLATFORM_ROOMS)
      list(PREPEND rooms -l${name})  # the rooms are declared from the bottom up
    else()
      list(PREPEND others -l${name})  # the umbrella was declared after the components
    endif()
  endforeach()
  list(JOIN others " " libs)
  list(JOIN rooms " " room_libs)
  set(TREVALO_PC_LIBS "${libs} ${room_libs}")

  set(private "")
  get_property(objects GLOBAL PROPERTY TREVALO_PACKAGE_RESOURCE_OBJECTS)
  if(objects)
    file(RELATIVE_PATH resources ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}
         ${CMAKE_INSTALL_PREFIX}/${TREVALO_INSTALL_RESOURCEDIR})
    foreach(object IN LISTS objects)
      list(APPEND private "\${libdir}/${resources}/${object}")
    endforeach()
    list(APPEND private -ltrevalo_rtl)
  endif()
  list(APPEND private -pthread)
  list(JOIN private " " TREVALO_PC_LIBS_PRIVATE)

  set(modules "")
  foreach(dep IN LISTS TREVALO_DEPENDENCY_MODULES)
    string(REGEX REPLACE "^[A-Z0-9_]+:" "" names "${dep}")
    list(APPEND modules ${names})
  endforeach()
  list(JOIN modules " " TREVALO_PC_REQUIRES_PRIVATE)

  file(RELATIVE_PATH TREVALO_PC_PREFIX ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig
       ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" TREVALO_PC_PREFIX "${TREVALO_PC_PREFIX}")
  configure_file(${TREVALO_ROOT}/cmake/package/trevalo.pc.in ${file} @ONLY)
endfunction()
