# trevalo_component(SOURCES files... LIBS libs... [RESOURCES files... [AS NAME] ...]
#                   [DEMO_SOURCES files... [DEMO_LIBS libs...]])
# Declares the component of the current folder components/<folder>:
# - the library components_<folder> built from SOURCES and linked with LIBS (PUBLIC), static
#   unless BUILD_SHARED_LIBS; in the package it is Trevalo::<folder> (also an ALIAS here), file
#   libtrevalo_<folder>, with the headers of the folder (demo/ left out);
# - its RESOURCES embedded under their names (see trevalo_embed_resources);
# - with DEMO_SOURCES (files under demo/), the static library components_<folder>_demo holding
#   the component's gallery page builder; it links the component and DEMO_LIBS and is not part
#   of the package.
# Every file listed must exist, else the configure stops naming it.
function(trevalo_component)
  cmake_parse_arguments(C "" "" "SOURCES;LIBS;RESOURCES;DEMO_SOURCES;DEMO_LIBS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(target components_${folder})
  if(NOT C_SOURCES)
    message(FATAL_ERROR "component ${folder}: no SOURCES given")
  endif()
  trevalo_require_files(${C_SOURCES} ${C_DEMO_SOURCES})

  add_library(${target} ${C_SOURCES})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${TREVALO_ROOT}>)
  target_link_libraries(${target} PUBLIC ${C_LIBS})
  if(C_RESOURCES)
    trevalo_embed_resources(${target} ${C_RESOURCES})
  endif()
  trevalo_package_library(${target} NAME ${folder} FILE trevalo_${folder}
                          EXPORT Trevalo_${folder})
  trevalo_package_export(Trevalo_${folder})
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/
          DESTINATION ${TREVALO_INSTALL_INCLUDEDIR}/components/${folder}
          FILES_MATCHING PATTERN "*.h" PATTERN "demo" EXCLUDE)
  set_property(GLOBAL APPEND PROPERTY TREVALO_PACKAGE_COMPONENTS ${folder})

  if(C_DEMO_SOURCES)
    add_library(${target}_demo STATIC ${C_DEMO_SOURCES})
    target_include_directories(${target}_demo PUBLIC ${TREVALO_ROOT})
    target_link_libraries(${target}_demo PUBLIC ${target} ${C_DEMO_LIBS})
  elseif(C_DEMO_LIBS)
    message(FATAL_ERROR "component ${folder}: DEMO_LIBS without DEMO_SOURCES")
  endif()
endfunction()
