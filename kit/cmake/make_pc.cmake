# Writes velkshim.pc from what the driver's --host mode says, with the
# staged prefix replaced by the .pc file's own ${prefix}.
#   cmake -DDRIVER= -DCOMPILER= -DPREFIX= -DLIBDIR= -DINCLUDEDIR= -DVERSION= -DTEMPLATE= -DOUTPUT= -P make_pc.cmake
foreach(part cflags libs)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env VELKSHIM_HOST_CC=${COMPILER} ${DRIVER} --host --${part}
    OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "velkshim-cc --host --${part}: ${error}")
  endif()
  string(TOUPPER ${part} name)
  string(REPLACE "${PREFIX}/" "\${prefix}/" ${name} "${text}")
endforeach()
file(RELATIVE_PATH PC_TO_PREFIX /p/${LIBDIR}/pkgconfig /p)
string(REGEX REPLACE "/$" "" PC_TO_PREFIX "${PC_TO_PREFIX}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
