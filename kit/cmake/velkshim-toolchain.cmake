# CMake toolchain for programs of the system, the same build as velkshim-cc:
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=<prefix>/lib/cmake/velkshim/velkshim-toolchain.cmake ...
#   cmake -DCMAKE_TOOLCHAIN_FILE=... -DVELKSHIM_HOST=ON ...    the host twins
#
# The compiler, the compile flags and what follows a program's objects on the
# link line all come from velkshim-cc (--print-cc, --cflags, --libs) of the
# same prefix. PE programs run under Wine through velkshim-run, which is the
# emulator: add_test and ctest run them as they run host programs.
# find_package(velkshim) finds the package beside this file.
get_filename_component(_velkshim_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(VELKSHIM_TOOLCHAIN "${CMAKE_CURRENT_LIST_FILE}")
set(VELKSHIM_DRIVER "${_velkshim_prefix}/bin/velkshim-cc")
if(NOT EXISTS "${VELKSHIM_DRIVER}")
  message(FATAL_ERROR "velkshim-cc is not in ${_velkshim_prefix}/bin: the toolchain file works from the kit's prefix")
endif()

# Try-compile projects read this file again and must build the same way.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELKSHIM_HOST)
if(VELKSHIM_HOST)
  set(_velkshim_mode --host)
else()
  set(_velkshim_mode "")
  set(CMAKE_SYSTEM_NAME Windows)
  set(CMAKE_SYSTEM_PROCESSOR x86)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${_velkshim_prefix}/bin/velkshim-run")
endif()

function(_velkshim_ask out)
  execute_process(COMMAND "${VELKSHIM_DRIVER}" ${_velkshim_mode} ${ARGN}
    OUTPUT_VARIABLE answer ERROR_VARIABLE error RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${error}")
  endif()
  set(${out} "${answer}" PARENT_SCOPE)
endfunction()
_velkshim_ask(_velkshim_cc --print-cc)
find_program(VELKSHIM_C_COMPILER NAMES ${_velkshim_cc} NO_CACHE REQUIRED)
set(CMAKE_C_COMPILER "${VELKSHIM_C_COMPILER}")
_velkshim_ask(_velkshim_cflags --cflags)
_velkshim_ask(_velkshim_start --start-flags)
_velkshim_ask(_velkshim_libs --library-flags)
_velkshim_ask(_velkshim_shared --shared-flags)
set(CMAKE_C_FLAGS_INIT "${_velkshim_cflags}")
# A program starts with the kit's start object; a DLL (add_library(SHARED),
# or MODULE) has no start of its own. Both link what --library-flags names,
# cached before the platform files offer their own libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_velkshim_start}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_velkshim_shared}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${_velkshim_shared}")
set(CMAKE_C_STANDARD_LIBRARIES "${_velkshim_libs}" CACHE STRING "What follows the objects of every program and DLL" FORCE)

if(NOT DEFINED velkshim_DIR AND EXISTS "${CMAKE_CURRENT_LIST_DIR}/velkshimConfig.cmake")
  set(velkshim_DIR "${CMAKE_CURRENT_LIST_DIR}" CACHE PATH "The velkshim package beside the toolchain file")
endif()
