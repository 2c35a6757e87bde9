# The release number lives in project(VERSION); the public header states it
# again for programs. A header that disagrees stops the configuration.
file(STRINGS ${PROJECT_SOURCE_DIR}/include/velkshim.h VELK_HEADER_VERSION_LINES
  REGEX "^#define VELKSHIM_VERSION_(MAJOR|MINOR|PATCH|STRING) ")
set(VELK_HEADER_VERSION_EXPECTED
  "MAJOR ${PROJECT_VERSION_MAJOR}" "MINOR ${PROJECT_VERSION_MINOR}" "PATCH ${PROJECT_VERSION_PATCH}"
  "STRING \"${PROJECT_VERSION}\"")
foreach(expected IN LISTS VELK_HEADER_VERSION_EXPECTED)
  if(NOT "#define VELKSHIM_VERSION_${expected}" IN_LIST VELK_HEADER_VERSION_LINES)
    message(FATAL_ERROR "include/velkshim.h must define VELKSHIM_VERSION_${expected} "
                        "to match project(VERSION ${PROJECT_VERSION})")
  endif()
endforeach()
