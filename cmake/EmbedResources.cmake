# trevalo_embed_resources(TARGET file1 file2 ...)
# Compiles the given files into the programs that link TARGET as named resources. The resource
# name is the file name without its extension, upper-cased ("hand.cur" -> "HAND"); the platform
# finds them with FindResource (platform/rtl/Resources.h). Each file becomes a byte array
# generated at build time, so nothing is read from disk when the program runs.
#
# The generated objects register themselves from static initialisers, so they must not sit in
# a static archive (the linker would drop them): they form an object library whose objects go
# straight onto the link line of every program that links TARGET.
function(trevalo_embed_resources target)
  set(generated "")
  foreach(file IN LISTS ARGN)
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(base ${file} NAME_WE)
    string(TOUPPER ${base} resname)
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
