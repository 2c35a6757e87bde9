# Install rules. The host build and the PE build install into one prefix side
# by side; the CMake package picks the build the consuming project targets.
#   include/velkshim.h                          both builds
#   lib/libvelkshim.so*, lib/pkgconfig/          host
#   lib/velkshim/i686/{bin,lib,stand-ins}/       PE
#   lib/cmake/velkshim/                          both: one targets file each
# Other parts of the kit add their targets to the export set of their build,
# velkshim-host-targets or velkshim-pe-targets.
include(GNUInstallDirs)

set(VELK_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/velkshim)
set(VELK_PE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/velkshim/i686)

install(FILES ${PROJECT_SOURCE_DIR}/include/velkshim.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
  install(FILES ${VELK_PE_DEBUG_FILE} DESTINATION ${VELK_PE_INSTALL_DIR}/bin)
  install(FILES $<TARGET_FILE:velkapi> $<TARGET_FILE:velklibc> DESTINATION ${VELK_PE_INSTALL_DIR}/stand-ins)
else()
  set(VELK_EXPORT_SET velkshim-host-targets)
  install(TARGETS velkshim EXPORT ${VELK_EXPORT_SET}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  # The .pc file finds the prefix from its own folder, so the installed tree
  # can move.
  file(RELATIVE_PATH VELK_PC_TO_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
  string(REGEX REPLACE "/$" "" VELK_PC_TO_PREFIX "${VELK_PC_TO_PREFIX}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/velkshim.pc.in ${PROJECT_BINARY_DIR}/velkshim.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/velkshim.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()

install(EXPORT ${VELK_EXPORT_SET} NAMESPACE velkshim:: DESTINATION ${VELK_CMAKE_PACKAGE_DIR})
# Both builds install the same two package files.
configure_file(${PROJECT_SOURCE_DIR}/cmake/velkshimConfigVersion.cmake.in
  ${PROJECT_BINARY_DIR}/velkshimConfigVersion.cmake @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/velkshimConfig.cmake ${PROJECT_BINARY_DIR}/velkshimConfigVersion.cmake
  DESTINATION ${VELK_CMAKE_PACKAGE_DIR})
