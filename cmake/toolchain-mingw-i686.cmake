# Cross build for 32-bit PE with Debian's mingw-w64 (package g++-mingw-w64-i686-posix).
# The posix thread model is used for everything: GoogleTest needs it, and the
# module itself uses no threads at all.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(VELK_MINGW_TRIPLE i686-w64-mingw32)
find_program(VELK_MINGW_GCC ${VELK_MINGW_TRIPLE}-gcc-posix)
find_program(VELK_MINGW_GXX ${VELK_MINGW_TRIPLE}-g++-posix)
if(NOT VELK_MINGW_GCC OR NOT VELK_MINGW_GXX)
  message(FATAL_ERROR "${VELK_MINGW_TRIPLE}-gcc-posix and -g++-posix not found: install the package g++-mingw-w64-i686-posix")
endif()
set(CMAKE_C_COMPILER ${VELK_MINGW_GCC})
set(CMAKE_CXX_COMPILER ${VELK_MINGW_GXX})
set(CMAKE_RC_COMPILER ${VELK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VELK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
