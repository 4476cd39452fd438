# trevalo_find_dependencies([REQUIRED])
# Finds the libraries the platform is built on as imported targets: Threads::Threads and, through
# pkg-config, PkgConfig::TREVALO_GRAPHICS_LIBS (FreeType, fontconfig, libpng, zlib),
# PkgConfig::TREVALO_PIXMAN and PkgConfig::TREVALO_X11 (Xlib with the shape extension). The build
# uses it, and so does the installed package's config: static libraries name these targets on
# their link interface, so a program linking them finds the same libraries again.
# Without REQUIRED a missing library does not stop the configure: TREVALO_MISSING_DEPENDENCIES
# lists the pkg-config modules that were not found.
#
# TREVALO_DEPENDENCY_MODULES names the pkg-config modules of each imported target
# ("PREFIX:module module ..."); the package's pkg-config file requires the same modules.
set(TREVALO_DEPENDENCY_MODULES "GRAPHICS_LIBS:freetype2 fontconfig libpng zlib" "PIXMAN:pixman-1"
                               "X11:x11 xext")

macro(trevalo_find_dependencies)
  if("${ARGN}" STREQUAL "REQUIRED")
    set(_trevalo_required REQUIRED)
  else()
    set(_trevalo_required "")
  endif()
  find_package(Threads ${_trevalo_required})
  find_package(PkgConfig ${_trevalo_required})
  set(TREVALO_MISSING_DEPENDENCIES "")
  if(NOT PKG_CONFIG_FOUND)
    set(TREVALO_MISSING_DEPENDENCIES pkg-config)
  else()
    foreach(_trevalo_dep IN LISTS TREVALO_DEPENDENCY_MODULES)
      string(REPLACE ":" ";" _trevalo_dep "${_trevalo_dep}")
      list(POP_FRONT _trevalo_dep _trevalo_prefix)
      string(REPLACE " " ";" _trevalo_modules "${_trevalo_dep}")
      pkg_check_modules(TREVALO_${_trevalo_prefix} ${_trevalo_required} QUIET IMPORTED_TARGET
                        ${_trevalo_modules})
      if(NOT TREVALO_${_trevalo_prefix}_FOUND)
        list(APPEND TREVALO_MISSING_DEPENDENCIES ${_trevalo_modules})
      endif()
    endforeach()
  endif()
  if(NOT Threads_FOUND)
    list(APPEND TREVALO_MISSING_DEPENDENCIES Threads)
  endif()
  unset(_trevalo_required)
  unset(_trevalo_dep)
  unset(_trevalo_prefix)
  unset(_trevalo_modules)
endmacro()
