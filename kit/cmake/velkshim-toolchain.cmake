# CMake toolchain for programs of the system, the same build as velkshim-cc:
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=<prefix>/lib/cmake/velkshim/velkshim-toolchain.cmake ...
#
# C sources see only the system's standard headers and the compiler's own;
# every executable gets the start object, the import libraries of
# VELKSHIM.DLL, VELKAPI.DLL and VELKLIBC.DLL, the support library and libgcc,
# and nothing else. find_package(velkshim) finds the package beside this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

get_filename_component(VELKSHIM_KIT_DIR "${CMAKE_CURRENT_LIST_DIR}/../../velkshim" ABSOLUTE)
set(VELKSHIM_KIT_LIB "${VELKSHIM_KIT_DIR}/i686/lib")
if(NOT EXISTS "${VELKSHIM_KIT_DIR}/include/stdio.h")
  message(FATAL_ERROR "the system's headers are not in ${VELKSHIM_KIT_DIR}/include")
endif()

find_program(VELKSHIM_C_COMPILER
  NAMES i686-w64-mingw32-gcc i686-w64-mingw32-gcc-posix i686-w64-mingw32-gcc-win32)
if(NOT VELKSHIM_C_COMPILER)
  message(FATAL_ERROR "i686-w64-mingw32-gcc not found: install the package gcc-mingw-w64-i686")
endif()
set(CMAKE_C_COMPILER "${VELKSHIM_C_COMPILER}")

execute_process(COMMAND "${VELKSHIM_C_COMPILER}" -print-file-name=include
  OUTPUT_VARIABLE _velkshim_cc_include OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND "${VELKSHIM_C_COMPILER}" -print-file-name=include-fixed
  OUTPUT_VARIABLE _velkshim_cc_fixed OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND "${VELKSHIM_C_COMPILER}" -print-libgcc-file-name
  OUTPUT_VARIABLE _velkshim_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)

set(_velkshim_includes "-nostdinc -isystem \"${VELKSHIM_KIT_DIR}/include\" -isystem \"${_velkshim_cc_include}\"")
if(IS_ABSOLUTE "${_velkshim_cc_fixed}" AND IS_DIRECTORY "${_velkshim_cc_fixed}")
  string(APPEND _velkshim_includes " -isystem \"${_velkshim_cc_fixed}\"")
endif()
string(APPEND _velkshim_includes " -isystem \"${VELKSHIM_KIT_DIR}/include-next\"")
set(CMAKE_C_FLAGS_INIT
  "${_velkshim_includes} -fno-builtin-strchr -fno-builtin-abort -fno-builtin-fmod -fno-builtin-putchar -fno-builtin-putc -fno-builtin-fputc -fno-builtin-fputs -fno-builtin-fprintf -fno-builtin-vfprintf -fno-printf-return-value -msse2 -mfpmath=sse -Werror=implicit-function-declaration -Werror=return-type")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib -nostartfiles -Wl,--entry=_velkshim_start")
# Cached before the platform files offer their Windows libraries.
set(CMAKE_C_STANDARD_LIBRARIES
  "\"${VELKSHIM_KIT_LIB}/velkshim_start.o\" \"${VELKSHIM_KIT_LIB}/libvelkshim_support.a\" \"${VELKSHIM_KIT_LIB}/libvelkshim.dll.a\" \"${VELKSHIM_KIT_LIB}/libvelkapi.dll.a\" \"${VELKSHIM_KIT_LIB}/libvelklibc.dll.a\" \"${_velkshim_libgcc}\""
  CACHE STRING "Libraries of every program of the system" FORCE)

if(NOT DEFINED velkshim_DIR AND EXISTS "${CMAKE_CURRENT_LIST_DIR}/velkshimConfig.cmake")
  set(velkshim_DIR "${CMAKE_CURRENT_LIST_DIR}" CACHE PATH "The velkshim package beside the toolchain file")
endif()
