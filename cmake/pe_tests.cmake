# The PE build's tests run under Wine, in a Wine prefix of the build folder.
# Every program lies beside VELKSHIM.DLL and the two system stand-ins.

set(VELK_WINE_PREFIX ${PROJECT_BINARY_DIR}/wineprefix)
# No desktop, no window, no Mono or Gecko installer on the prefix's first use.
set(VELK_WINE_ENVIRONMENT
  WINEPREFIX=${VELK_WINE_PREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)

# The prefix is made once, before the tests that share it start in parallel.
add_test(NAME pe_wine_prefix COMMAND ${VELK_WINE} wineboot --init)
set_tests_properties(pe_wine_prefix PROPERTIES
  FIXTURES_SETUP wine_prefix TIMEOUT 600
  ENVIRONMENT "${VELK_WINE_ENVIRONMENT}" ENVIRONMENT_MODIFICATION DISPLAY=unset:)

function(velk_wine_test name)
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED wine_prefix
    TIMEOUT 300
    WORKING_DIRECTORY ${VELK_PE_BIN_DIR}
    ENVIRONMENT "${VELK_WINE_ENVIRONMENT}"
    ENVIRONMENT_MODIFICATION DISPLAY=unset:
    ${ARGN})
endfunction()

# The conformance suite, the same sources as in the host build.
add_dependencies(velkshim_conformance velkshim)
add_test(NAME conformance COMMAND velkshim_conformance)
velk_wine_test(conformance LABELS conformance)

# Matters of the PE build only: the images' export and import directories,
# the stand-in system's file loader.
set(VELK_EXPORT_NAMES_TEXT "")
foreach(name IN LISTS VELK_SORTED_EXPORTS)
  string(APPEND VELK_EXPORT_NAMES_TEXT "\"${name}\", ")
endforeach()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/generated/velk_export_names.h
  CONTENT "// The module's export names in ordinal order, from src/exports.list.\n#pragma once\n#define VELK_EXPORT_NAMES ${VELK_EXPORT_NAMES_TEXT}\n")
file(GLOB VELK_PE_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/pe/*.cpp)
add_executable(velkshim_pe_tests ${VELK_PE_TEST_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/fixture_file.cpp)
target_include_directories(velkshim_pe_tests PRIVATE
  ${PROJECT_BINARY_DIR}/generated ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(velkshim_pe_tests PRIVATE GTest::gtest_main)
target_compile_options(velkshim_pe_tests PRIVATE ${VELK_WARNINGS})
target_compile_definitions(velkshim_pe_tests PRIVATE
  VELK_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} VELK_VERSION_MINOR=${PROJECT_VERSION_MINOR})
add_dependencies(velkshim_pe_tests velkshim velkapi velklibc)
if(TARGET summary)
  add_dependencies(velkshim_pe_tests summary)
  target_compile_definitions(velkshim_pe_tests PRIVATE VELK_PE_EXAMPLE="$<TARGET_FILE_NAME:summary>")
endif()
add_test(NAME pe_platform COMMAND velkshim_pe_tests)
velk_wine_test(pe_platform LABELS pe)

# The example program prints exactly what the host build's example prints on
# the same sample (the program takes no argument: no C runtime parses one).
if(TARGET summary)
  add_test(NAME example.summary
    COMMAND ${CMAKE_COMMAND} "-DPROGRAM=${VELK_WINE};$<TARGET_FILE:summary>" -DINPUT=
            -DEXPECTED_FILE=${VELK_PE_EXAMPLE_DIR}/data/sample.expected -DEXPECTED_STATUS=0
            -P ${VELK_PE_EXAMPLE_DIR}/run_summary.cmake)
  velk_wine_test(example.summary LABELS example)
endif()
