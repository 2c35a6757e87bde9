# How the suite, the benchmarks and the fuzzers reach the module: by name,
# through the platform's own loader.
if(WIN32)
  set(VELK_TEST_PLATFORM win32)
else()
  set(VELK_TEST_PLATFORM posix)
endif()
add_library(velk_module_binding STATIC
  ${PROJECT_SOURCE_DIR}/tests/support/module.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/module_${VELK_TEST_PLATFORM}.cpp)
target_include_directories(velk_module_binding PUBLIC ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(velk_module_binding PUBLIC ${CMAKE_DL_LIBS})
target_compile_options(velk_module_binding PRIVATE ${VELK_WARNINGS})
if(NOT WIN32)
  target_compile_definitions(velk_module_binding PRIVATE VELKSHIM_MODULE_PATH="$<TARGET_FILE:velkshim>")
  add_dependencies(velk_module_binding velkshim)
endif()
