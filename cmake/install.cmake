# Install rules. The host build and the PE build install into one prefix side
# by side, also into /usr of a multiarch system; the CMake package picks the
# build the consuming project targets.
#   include/velkshim.h                               both builds
#   bin/velkshim-cc, bin/velkshim-run                both, the same files
#   lib/i386-linux-gnu/{libvelkshim.so*,pkgconfig/}   host: the twin's i386 module
#   lib/velkshim/{include,include-next,host}/        the kit (kit/CMakeLists.txt)
#   lib/velkshim/i686/{bin,lib,stand-ins}/           PE
#   lib/cmake/velkshim/                              both: one targets file each
#   share/doc/velkshim/, share/man/man1/             both, the same files
# Other parts of the kit add their targets to the export set of their build,
# velkshim-host-targets or velkshim-pe-targets.
include(GNUInstallDirs)

set(VELK_CMAKE_PACKAGE_DIR lib/cmake/velkshim)
set(VELK_PE_INSTALL_DIR lib/velkshim/i686)

install(FILES ${PROJECT_SOURCE_DIR}/include/velkshim.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  ${PROJECT_SOURCE_DIR}/docs/reference.md ${PROJECT_SOURCE_DIR}/docs/porting.md ${PROJECT_SOURCE_DIR}/docs/robustness.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/examples/summary.c DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES ${PROJECT_SOURCE_DIR}/examples/data/sample.txt ${PROJECT_SOURCE_DIR}/examples/data/sample.expected
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/data)
# The porting guide's examples, each with the output it prints.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/tests/kit/porting ${PROJECT_SOURCE_DIR}/tests/kit/report
  ${PROJECT_SOURCE_DIR}/tests/kit/ported ${PROJECT_SOURCE_DIR}/tests/kit/support ${PROJECT_SOURCE_DIR}/tests/kit/traps ${PROJECT_SOURCE_DIR}/tests/kit/same
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples PATTERN .gitattributes EXCLUDE)

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(VELK_EXPORT_SET velkshim-pe-targets)
  install(TARGETS velkshim EXPORT ${VELK_EXPORT_SET}
    RUNTIME DESTINATION ${VELK_PE_INSTALL_DIR}/bin
    ARCHIVE DESTINATION ${VELK_PE_INSTALL_DIR}/lib
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  # Our stand-ins for the system's own libraries, to run programs under Wine.
  # Their import libraries are not installed: programs link against import
  # libraries made from the system's contract.
  # Debug information beside the image, which names it, for gdb.
  install(FILES $<TARGET_FILE:velkshim>.debug DESTINATION ${VELK_PE_INSTALL_DIR}/bin)
  install(FILES $<TARGET_FILE:velkapi> $<TARGET_FILE:velklibc> DESTINATION ${VELK_PE_INSTALL_DIR}/stand-ins)
else()
  set(VELK_EXPORT_SET velkshim-host-targets)
  # With the kit, the host build installs the twin's i386 module, in its
  # multiarch folder; our own x86-64 build is for the tests alone.
  if(TARGET velkshim_twin)
    install(TARGETS velkshim_twin EXPORT ${VELK_EXPORT_SET}
      LIBRARY DESTINATION lib/i386-linux-gnu
      INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  else()
    install(TARGETS velkshim EXPORT ${VELK_EXPORT_SET}
      LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
      INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  endif()
  # velkshim.pc is the kit's (kit/CMakeLists.txt): the driver's --host flags.
endif()

install(EXPORT ${VELK_EXPORT_SET} NAMESPACE velkshim:: DESTINATION ${VELK_CMAKE_PACKAGE_DIR})
# Both builds install the same two package files.
configure_file(${PROJECT_SOURCE_DIR}/cmake/velkshimConfigVersion.cmake.in
  ${PROJECT_BINARY_DIR}/velkshimConfigVersion.cmake @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/velkshimConfig.cmake ${PROJECT_BINARY_DIR}/velkshimConfigVersion.cmake
  DESTINATION ${VELK_CMAKE_PACKAGE_DIR})
