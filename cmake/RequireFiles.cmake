# trevalo_require_files(file...)
# Stops the configure with the names of the listed files (relative to the current source folder
# or absolute) that do not exist, so that a missing file never drops a program silently. The
# names are shown from the project's source root.
function(trevalo_require_files)
  set(missing "")
  foreach(file IN LISTS ARGN)
    get_filename_component(abs ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT EXISTS ${abs})
      file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${abs})
      list(APPEND missing ${shown})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " names)
    message(FATAL_ERROR "missing file(s): ${names}")
  endif()
endfunction()
