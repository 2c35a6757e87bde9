# find_package(velkshim) gives velkshim::velkshim for the build the consuming
# project targets: the PE build (VELKSHIM.DLL and its import library) when it
# builds programs of the system, 32-bit Windows-like, e.g. with the kit's
# toolchain file; the host build (libvelkshim.so) otherwise.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  if(CMAKE_SIZEOF_VOID_P AND NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(velkshim_FOUND FALSE)
    set(velkshim_NOT_FOUND_MESSAGE
      "VELKSHIM.DLL is a 32-bit (i686) image; this project's compiler makes ${CMAKE_SIZEOF_VOID_P}-byte pointers")
    return()
  endif()
  set(_velkshim_build pe)
else()
  set(_velkshim_build host)
endif()

set(_velkshim_targets ${CMAKE_CURRENT_LIST_DIR}/velkshim-${_velkshim_build}-targets.cmake)
if(NOT EXISTS ${_velkshim_targets})
  set(velkshim_FOUND FALSE)
  set(velkshim_NOT_FOUND_MESSAGE
    "the ${_velkshim_build} build of velkshim is not installed beside ${CMAKE_CURRENT_LIST_FILE}")
  unset(_velkshim_build)
  unset(_velkshim_targets)
  return()
endif()
include(${_velkshim_targets})

if(_velkshim_build STREQUAL "pe")
  # Our stand-ins for the system's libraries: copy them beside a program to
  # run it under Wine.
  get_filename_component(velkshim_STAND_IN_DIR ${CMAKE_CURRENT_LIST_DIR}/../../velkshim/i686/stand-ins ABSOLUTE)
endif()
unset(_velkshim_build)
unset(_velkshim_targets)
