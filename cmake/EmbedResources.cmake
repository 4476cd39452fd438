# trevalo_embed_resources(TARGET file1 [AS NAME1] file2 [AS NAME2] ...)
# Compiles the given files into the programs that link TARGET as named resources. The resource
# name is the one given after AS, else the file name without its extension, upper-cased
# ("hand.cur" -> "HAND", "Unit1.dfm AS TFORM1" -> "TFORM1"); the platform
# finds them with FindResource (platform/rtl/Resources.h). Each file becomes a byte array
# generated at build time, so nothing is read from disk when the program runs.
#
# The generated objects register themselves from static initialisers, so they must not sit in
# a static archive (the linker would drop them): they form an object library whose objects go
# straight onto the link line of every program that links TARGET.
function(trevalo_embed_resources target)
  # Pair every file with its resource name first.
  set(files "")
  set(names "")
  set(expect_name FALSE)
  foreach(arg IN LISTS ARGN)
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

  trevalo_require_files(${files})

  set(generated "")
  foreach(file resname IN ZIP_LISTS files names)
    get_filename_component(abs ${file} ABSOLUTE)
    string(MAKE_C_IDENTIFIER ${resname} ident)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/res_${target}_${ident}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${abs} -DOUT=${out} -DNAME=${resname}
              -P ${TREVALO_ROOT}/cmake/EmbedFile.cmake
      DEPENDS ${abs} ${TREVALO_ROOT}/cmake/EmbedFile.cmake
      COMMENT "Embedding resource ${resname}")
    list(APPEND generated ${out})
  endforeach()
  add_library(${target}_resources OBJECT ${generated})
  target_include_directories(${target}_resources PRIVATE ${TREVALO_ROOT})
  target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}_resources>)
  add_dependencies(${target} ${target}_resources)
endfunction()
