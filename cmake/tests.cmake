# GoogleTest from the sources of Debian's googletest package, so that the same
# framework builds for the host and for the PE toolchain.
set(VELK_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
if(NOT EXISTS ${VELK_GOOGLETEST_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources not found in ${VELK_GOOGLETEST_DIR}: install the package googletest")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${VELK_GOOGLETEST_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

add_library(velk_test_support STATIC
  tests/support/child.cpp tests/support/fixture_file.cpp tests/support/main.cpp
  tests/support/child_${VELK_TEST_PLATFORM}.cpp)
target_link_libraries(velk_test_support PUBLIC velk_module_binding GTest::gtest)
target_compile_options(velk_test_support PRIVATE ${VELK_WARNINGS})

# The conformance suite: everything a program can observe, run against the
# host build here and against VELKSHIM.DLL under a PE loader.
file(GLOB VELK_CONFORMANCE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/conformance/*.cpp)
add_executable(velkshim_conformance ${VELK_CONFORMANCE_SOURCES})
target_link_libraries(velkshim_conformance PRIVATE velk_test_support)
target_compile_options(velkshim_conformance PRIVATE ${VELK_WARNINGS})
target_compile_definitions(velkshim_conformance PRIVATE VELK_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
# Case rows and fixture files shared with velkshim-check (check/).
target_include_directories(velkshim_conformance PRIVATE ${PROJECT_SOURCE_DIR}/tests/cases)
target_compile_definitions(velkshim_conformance PRIVATE VELK_CHECK_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/check/fixtures")

if(WIN32)
  include(cmake/pe_tests.cmake OPTIONAL)
else()
  add_dependencies(velkshim_conformance velkshim)
  gtest_discover_tests(velkshim_conformance DISCOVERY_MODE PRE_TEST PROPERTIES LABELS conformance)

  # Matters of the host build only: the Linux loader and the ELF symbol table.
  file(GLOB VELK_HOST_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/host/*.cpp)
  # The public header must compile alone in a freestanding C unit too.
  add_library(velk_public_header_c OBJECT ${PROJECT_SOURCE_DIR}/tests/host/public_header_check.c)
  target_include_directories(velk_public_header_c PRIVATE ${PROJECT_SOURCE_DIR}/include)
  target_compile_options(velk_public_header_c PRIVATE -std=c11 -ffreestanding -Wall -Wextra -Wpedantic -Werror)
  add_executable(velkshim_host_tests ${VELK_HOST_TEST_SOURCES}
    $<TARGET_OBJECTS:velk_linux_binding> $<TARGET_OBJECTS:velk_public_header_c>)
  target_include_directories(velkshim_host_tests PRIVATE ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(velkshim_host_tests PRIVATE velk_test_support)
  target_compile_options(velkshim_host_tests PRIVATE ${VELK_WARNINGS})
  target_compile_definitions(velkshim_host_tests PRIVATE
    VELKSHIM_LIBRARY_FILE="$<TARGET_FILE:velkshim>"
    VELKSHIM_EXPORTS_LIST="${PROJECT_SOURCE_DIR}/src/exports.list"
    VELK_SANITIZED=$<BOOL:${VELK_SANITIZE}>)
  add_dependencies(velkshim_host_tests velkshim)
  gtest_discover_tests(velkshim_host_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS host)

  # Fault injection: the test program defines malloc, realloc, free and read
  # itself, so that the module's calls reach it first and can be made to fail.
  # The sanitizers bring heap functions of their own: plain host build only.
  if(NOT VELK_SANITIZE)
    add_executable(velkshim_fault_tests
      ${PROJECT_SOURCE_DIR}/tests/fault/fault_injection_test.cpp ${PROJECT_SOURCE_DIR}/tests/fault/interposer.cpp)
    target_link_libraries(velkshim_fault_tests PRIVATE velk_test_support)
    target_compile_options(velkshim_fault_tests PRIVATE ${VELK_WARNINGS})
    target_link_options(velkshim_fault_tests PRIVATE
      -Wl,--export-dynamic-symbol=malloc,--export-dynamic-symbol=realloc,--export-dynamic-symbol=free
      -Wl,--export-dynamic-symbol=read)
    add_dependencies(velkshim_fault_tests velkshim)
    gtest_discover_tests(velkshim_fault_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS fault)
  endif()

  # memcheck over the whole suite, its child processes included, the host
  # checks and the example: no error and no block lost. The tools the checks
  # start (sh, nm, readelf) are not watched.
  find_program(VELK_VALGRIND valgrind)
  if(NOT VELK_SANITIZE AND VELK_VALGRIND)
    set(VELK_MEMCHECK ${VELK_VALGRIND} --tool=memcheck -q --error-exitcode=99 --leak-check=full
      --errors-for-leak-kinds=definite,indirect,possible --show-leak-kinds=definite,indirect,possible
      --trace-children=yes --trace-children-skip=/bin/*,/usr/bin/*
      --suppressions=${PROJECT_SOURCE_DIR}/tests/valgrind.supp)
    add_test(NAME memcheck.conformance COMMAND ${VELK_MEMCHECK} $<TARGET_FILE:velkshim_conformance>)
    # The gigabyte texts and endless devices test size limits, not memory use,
    # and take minutes under the tool.
    add_test(NAME memcheck.host COMMAND ${VELK_MEMCHECK} $<TARGET_FILE:velkshim_host_tests>
      --gtest_filter=-LongestText.*:*EndlessDevice*)
    set_tests_properties(memcheck.conformance memcheck.host PROPERTIES LABELS memcheck)
  elseif(NOT VELK_SANITIZE)
    message(STATUS "valgrind not found: the memcheck tests are left out")
  endif()
endif()
