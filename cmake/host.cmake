# The module as a Linux shared library that defines exactly the export names.

add_library(velk_linux_binding OBJECT ${PROJECT_SOURCE_DIR}/platform/linux/file_loader.cpp
  ${PROJECT_SOURCE_DIR}/platform/linux/c99_scanner.cpp)
target_include_directories(velk_linux_binding PRIVATE ${PROJECT_SOURCE_DIR}/platform)
set_target_properties(velk_linux_binding PROPERTIES POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden)
target_compile_options(velk_linux_binding PRIVATE ${VELK_WARNINGS} -fno-exceptions -fno-rtti ${VELK_PREFIX_MAP_FLAGS})

list(JOIN VELK_EXPORTS ";\n    " VELK_EXPORT_LINES)
set(VELK_VERSION_SCRIPT ${PROJECT_BINARY_DIR}/velkshim.map)
file(WRITE ${VELK_VERSION_SCRIPT} "{\n  global:\n    ${VELK_EXPORT_LINES};\n  local: *;\n};\n")

add_library(velkshim SHARED ${VELK_MODULE_SOURCES} $<TARGET_OBJECTS:velk_linux_binding>)
velk_module_settings(velkshim)
# -Bsymbolic: a call from one export to another binds inside the module, never
# to the host C library's function of the same name.
target_link_options(velkshim PRIVATE
  -Wl,--version-script=${VELK_VERSION_SCRIPT} -Wl,-Bsymbolic -Wl,-z,now)
# No start files: the library has no initialisation or termination code at
# all, so loading it runs none of its code.
target_link_options(velkshim PRIVATE -nostartfiles)
# Sanitizer and coverage runtimes of clang live in the executable, not here.
if(NOT VELK_SANITIZE AND NOT VELK_BUILD_FUZZ)
  target_link_options(velkshim PRIVATE -Wl,--no-undefined)
endif()
set_target_properties(velkshim PROPERTIES LINKER_LANGUAGE C LINK_DEPENDS ${VELK_VERSION_SCRIPT})
# libvelkshim.so.0 is the SONAME: programs keep working across releases of
# the same major version.
set_target_properties(velkshim PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
