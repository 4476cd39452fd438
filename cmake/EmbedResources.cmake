# trevalo_embed_resources(TARGET [FILES] file1 [AS NAME1] file2 [AS NAME2] ...)
# Compiles the given files into the programs that link TARGET (or into TARGET itself, when it is
# a program or a shared library) as named resources. The resource name is the one given after
# AS, else the file name without its extension, upper-cased ("hand.cur" -> "HAND",
# "Unit1.dfm AS TFORM1" -> "TFORM1"); the platform finds them with FindResource
# (platform/rtl/Resources.h). Each file becomes a byte array generated at build time, so nothing
# is read from disk when the program runs.
#
# The generated objects register themselves from static initialisers, so they must not sit in
# a static archive (the linker would drop them): for a static library they form an object
# library whose objects go straight onto the link line of every program that links TARGET. The
# package installs them beside the library and keeps them on its link interface.
#
# The installed package offers this function too (lib/cmake/Trevalo), so that applications
# embed their own form descriptions.
include(${CMAKE_CURRENT_LIST_DIR}/RequireFiles.cmake)

function(trevalo_embed_resources target)
  set(args ${ARGN})
  list(LENGTH args count)
  if(count GREATER 0)
    list(GET args 0 first)
    if(first STREQUAL "FILES")
      list(POP_FRONT args)
    endif()
  endif()
  # Pair every file with its resource name first.
  set(files "")
  set(names "")
  set(expect_name FALSE)
  foreach(arg IN LISTS args)
    if(expect_name)
      list(POP_BACK names)
      string(TOUPPER ${arg} upper)
      list(APPEND names ${upper})
      set(expect_name FALSE)
    elseif(arg STREQUAL "AS")
      set(expect_name TRUE)
    else()
      get_filename_component(base ${arg} NAME_WE)
      string(TOUPPER ${base} upper)
      list(APPEND files ${arg})
      list(APPEND names ${upper})
    endif()
  endforeach()
  if(NOT files)
    message(FATAL_ERROR "trevalo_embed_resources(${target}): no files given")
  endif()

  trevalo_require_files(${files})

  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedFile.cmake)
  set(generated "")
  set(objects "")
  foreach(file resname IN ZIP_LISTS files names)
    get_filename_component(abs ${file} ABSOLUTE)
    string(MAKE_C_IDENTIFIER ${resname} ident)
    set(source res_${target}_${ident}.cpp)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${source})
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${abs} -DOUT=${out} -DNAME=${resname} -P ${script}
      DEPENDS ${abs} ${script}
      COMMENT "Embedding resource ${resname}")
    list(APPEND generated ${out})
    list(APPEND objects ${source}${CMAKE_CXX_OUTPUT_EXTENSION})
  endforeach()
  add_library(${target}_resources OBJECT ${generated})
  set_target_properties(${target}_resources PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${target}_resources PRIVATE Trevalo::platform_rtl)

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_resources>)
  else()
    target_link_libraries(${target} INTERFACE $<BUILD_INTERFACE:$<TARGET_OBJECTS:${target}_resources>>)
    add_dependencies(${target} ${target}_resources)
    set_property(TARGET ${target} APPEND PROPERTY TREVALO_RESOURCE_OBJECTS ${objects})
  endif()
endfunction()
