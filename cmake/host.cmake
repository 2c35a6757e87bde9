# The module as a Linux shared library that defines exactly the export names.

# velk_host_module(TARGET [FLAG...]): the module as a shared library of the
# host, with FLAG... given to every compile and to the link (the host twin's
# data model; nothing for our own x86-64 build).
function(velk_host_module target)
  # The tests link our own build's binding too.
  set(binding ${target}_linux_binding)
  if(target STREQUAL "velkshim")
    set(binding velk_linux_binding)
  endif()
  add_library(${binding} OBJECT ${PROJECT_SOURCE_DIR}/platform/linux/file_loader.cpp
    ${PROJECT_SOURCE_DIR}/platform/linux/c99_scanner.cpp)
  target_include_directories(${binding} PRIVATE ${PROJECT_SOURCE_DIR}/platform)
  set_target_properties(${binding} PROPERTIES POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden)
  target_compile_options(${binding} PRIVATE ${VELK_WARNINGS} -fno-exceptions -fno-rtti ${VELK_PREFIX_MAP_FLAGS} ${ARGN})

  add_library(${target} SHARED ${VELK_MODULE_SOURCES} $<TARGET_OBJECTS:${binding}>)
  velk_module_settings(${target})
  target_compile_options(${target} PRIVATE ${ARGN})
  # -Bsymbolic: a call from one export to another binds inside the module,
  # never to the host C library's function of the same name.
  target_link_options(${target} PRIVATE ${ARGN}
    -Wl,--version-script=${VELK_VERSION_SCRIPT} -Wl,-Bsymbolic -Wl,-z,now)
  # No start files: the library has no initialisation or termination code
  # at all, so loading it runs none of its code.
  target_link_options(${target} PRIVATE -nostartfiles)
  # Sanitizer and coverage runtimes of clang live in the executable, not here.
  if(NOT VELK_SANITIZE AND NOT VELK_BUILD_FUZZ)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME velkshim LINKER_LANGUAGE C LINK_DEPENDS ${VELK_VERSION_SCRIPT})
  # libvelkshim.so.0 is the SONAME: programs keep working across releases of
  # the same major version.
  set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()

list(JOIN VELK_EXPORTS ";\n    " VELK_EXPORT_LINES)
set(VELK_VERSION_SCRIPT ${PROJECT_BINARY_DIR}/velkshim.map)
file(WRITE ${VELK_VERSION_SCRIPT} "{\n  global:\n    ${VELK_EXPORT_LINES};\n  local: *;\n};\n")

velk_host_module(velkshim)
