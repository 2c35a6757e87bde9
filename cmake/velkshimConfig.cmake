# find_package(velkshim) gives velkshim::velkshim for the build the consuming
# project targets: the PE build (VELKSHIM.DLL and its import library) when it
# builds programs of the system, 32-bit Windows-like, e.g. with the kit's
# toolchain file; the host build (the host twins' i386 libvelkshim.so, whose
# flags make a program of the system's data model) otherwise. The PE build also
# gives velkshim::velkapi and velkshim::velklibc, our stand-ins for the
# system's libraries, so that $<TARGET_RUNTIME_DLLS> names all three DLLs.
#
# A program linked with velkshim::velkshim is built as velkshim-cc builds it:
# the target carries the driver's --cflags (the system's headers before any
# C library's, and no ISO meaning of the module's functions) and, for
# executables, its --libs. Under the kit's toolchain file, which gives every
# target those already, the target adds only the module.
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

get_filename_component(_velkshim_prefix ${CMAKE_CURRENT_LIST_DIR}/../../.. ABSOLUTE)
if(_velkshim_build STREQUAL "pe")
  # Our stand-ins for the system's libraries: copy them beside a program to
  # run it under Wine (velkshim-run does that by itself).
  set(velkshim_STAND_IN_DIR ${_velkshim_prefix}/lib/velkshim/i686/stand-ins)
endif()

if(NOT TARGET velkshim::velkshim_kit_flags)
  if(_velkshim_build STREQUAL "pe")
    foreach(_velkshim_library VELKAPI VELKLIBC)
      string(TOLOWER ${_velkshim_library} _velkshim_lower)
      add_library(velkshim::${_velkshim_lower} SHARED IMPORTED)
      set_target_properties(velkshim::${_velkshim_lower} PROPERTIES
        IMPORTED_LOCATION ${velkshim_STAND_IN_DIR}/${_velkshim_library}.DLL
        IMPORTED_IMPLIB ${_velkshim_prefix}/lib/velkshim/i686/lib/lib${_velkshim_lower}.dll.a)
      set_property(TARGET velkshim::velkshim APPEND PROPERTY INTERFACE_LINK_LIBRARIES velkshim::${_velkshim_lower})
    endforeach()
    set(_velkshim_mode "")
    set(_velkshim_cc_variable VELKSHIM_CC)
  else()
    set(_velkshim_mode --host)
    set(_velkshim_cc_variable VELKSHIM_HOST_CC)
  endif()

  add_library(velkshim::velkshim_kit_flags INTERFACE IMPORTED)
  if(NOT VELKSHIM_TOOLCHAIN)
    # The flags for this project's own C compiler.
    set(_velkshim_env)
    if(CMAKE_C_COMPILER)
      set(_velkshim_env ${CMAKE_COMMAND} -E env ${_velkshim_cc_variable}=${CMAKE_C_COMPILER})
    endif()
    foreach(_velkshim_part cflags libs)
      execute_process(COMMAND ${_velkshim_env} ${_velkshim_prefix}/bin/velkshim-cc ${_velkshim_mode} --${_velkshim_part}
        OUTPUT_VARIABLE _velkshim_${_velkshim_part} ERROR_VARIABLE _velkshim_error RESULT_VARIABLE _velkshim_status
        OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT _velkshim_status EQUAL 0)
        set(velkshim_FOUND FALSE)
        set(velkshim_NOT_FOUND_MESSAGE "velkshim-cc ${_velkshim_mode} --${_velkshim_part}: ${_velkshim_error}")
        return()
      endif()
      separate_arguments(_velkshim_${_velkshim_part} UNIX_COMMAND "${_velkshim_${_velkshim_part}}")
    endforeach()
    # The start object and the rest of the link line are for programs only.
    list(TRANSFORM _velkshim_libs PREPEND "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:")
    list(TRANSFORM _velkshim_libs APPEND ">")
    set_target_properties(velkshim::velkshim_kit_flags PROPERTIES
      INTERFACE_COMPILE_OPTIONS "${_velkshim_cflags}"
      INTERFACE_LINK_LIBRARIES "${_velkshim_libs}")
  endif()
  set_property(TARGET velkshim::velkshim APPEND PROPERTY INTERFACE_LINK_LIBRARIES velkshim::velkshim_kit_flags)
endif()
# Tests of programs of the system run under Wine through the kit's runner:
# under a cross toolchain of the user's own that names no emulator, the
# package names velkshim-run, so add_test(NAME t COMMAND prog) runs it for
# targets made after find_package. velkshim_add_test() does the same for any
# target, whatever the emulator.
set(VELKSHIM_RUN ${_velkshim_prefix}/bin/velkshim-run)
if(_velkshim_build STREQUAL "pe" AND NOT CMAKE_CROSSCOMPILING_EMULATOR AND EXISTS ${VELKSHIM_RUN})
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VELKSHIM_RUN})
endif()
if(NOT COMMAND velkshim_add_test)
  # velkshim_add_test(NAME name COMMAND target [argument...]
  #                   [CONFIGURATIONS config...] [WORKING_DIRECTORY dir] [COMMAND_EXPAND_LISTS])
  function(velkshim_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 _velkshim_test "COMMAND_EXPAND_LISTS" "NAME;WORKING_DIRECTORY"
      "COMMAND;CONFIGURATIONS")
    if(NOT _velkshim_test_NAME OR NOT _velkshim_test_COMMAND)
      message(FATAL_ERROR "velkshim_add_test(NAME name COMMAND target [argument...])")
    endif()
    list(POP_FRONT _velkshim_test_COMMAND _velkshim_target)
    if(NOT TARGET ${_velkshim_target})
      message(FATAL_ERROR "velkshim_add_test: ${_velkshim_target} is not a target of this project")
    endif()
    if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
      set(_velkshim_run ${VELKSHIM_RUN})
    else()
      set(_velkshim_run "")
    endif()
    set(_velkshim_options "")
    if(_velkshim_test_WORKING_DIRECTORY)
      list(APPEND _velkshim_options WORKING_DIRECTORY ${_velkshim_test_WORKING_DIRECTORY})
    endif()
    if(_velkshim_test_CONFIGURATIONS)
      list(APPEND _velkshim_options CONFIGURATIONS ${_velkshim_test_CONFIGURATIONS})
    endif()
    if(_velkshim_test_COMMAND_EXPAND_LISTS)
      list(APPEND _velkshim_options COMMAND_EXPAND_LISTS)
    endif()
    add_test(NAME ${_velkshim_test_NAME}
      COMMAND ${_velkshim_run} $<TARGET_FILE:${_velkshim_target}> ${_velkshim_test_COMMAND} ${_velkshim_options})
  endfunction()
endif()
unset(_velkshim_build)
unset(_velkshim_targets)
unset(_velkshim_prefix)
