# The kit's checks against the staged prefix of this build (kit-prefix/):
# the programs of tests/kit under Wine (PE build) or as host twins (host
# build), the headers' declarations, the driver's refusals and the toolchain
# file. Against an installed prefix with both builds, run_kit_tests.sh also
# compares the two builds' output directly.
set(VELK_KIT_TEST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/run_kit_tests.sh)
add_test(NAME kit COMMAND ${VELK_KIT_TEST_SCRIPT} ${VELK_KIT_STAGE})
set_tests_properties(kit PROPERTIES LABELS kit TIMEOUT 300)
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  # The programs run in the build's Wine prefix, made once by its fixture.
  velk_wine_test(kit WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endif()
