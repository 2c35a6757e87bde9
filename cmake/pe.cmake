# The module as a PE32 image, VELKSHIM.DLL, with stand-ins for the system's
# two libraries. Every program, library and test lands in one folder so that
# the loader finds the DLLs beside the program.

# CPU baseline: i686 with SSE2. Floating point is done in SSE2 registers
# everywhere, so no result depends on the x87 precision setting of the
# calling process.
add_compile_options(-msse2 -mfpmath=sse)
# GCC 12 for 32-bit targets misreports libstdc++'s own string concatenation
# under -Wrestrict (a false positive from inlined size bounds).
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)

# Nothing is linked unless a target names it.
set(CMAKE_C_STANDARD_LIBRARIES "")
set(CMAKE_CXX_STANDARD_LIBRARIES "")

set(VELK_PE_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${VELK_PE_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${VELK_PE_BIN_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
# Programs carry their C++ runtime, libgcc and thread library inside; the one
# DLL they need besides ours is the Windows C runtime.
string(APPEND CMAKE_EXE_LINKER_FLAGS " -static")

# A DLL named NAME.DLL with the import library libNAME.dll.a (lower case).
function(velk_pe_dll target name)
  string(TOLOWER ${name} lower)
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME ${name} SUFFIX ".DLL"
    IMPORT_PREFIX "lib" IMPORT_SUFFIX ".dll.a" ARCHIVE_OUTPUT_NAME ${lower})
endfunction()

# The system's two libraries, stood in for over the Windows C runtime.
function(velk_system_library target name)
  add_library(${target} SHARED
    ${PROJECT_SOURCE_DIR}/platform/win32/${target}.cpp ${PROJECT_SOURCE_DIR}/platform/win32/${target}.def)
  velk_pe_dll(${target} ${name})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform)
  target_compile_options(${target} PRIVATE ${VELK_WARNINGS} -fno-exceptions -fno-rtti)
  target_link_options(${target} PRIVATE -static-libgcc)
  target_link_libraries(${target} PRIVATE msvcrt kernel32)
endfunction()
velk_system_library(velkapi VELKAPI)
velk_system_library(velklibc VELKLIBC)

# The export directory: ordinals 1 to 32 in byte-wise order of the names. An
# export without a definition is a link error.
set(VELK_SORTED_EXPORTS ${VELK_EXPORTS})
set(VELK_DEF_TEXT "LIBRARY \"VELKSHIM.DLL\"\nEXPORTS\n")
set(ordinal 0)
foreach(name IN LISTS VELK_SORTED_EXPORTS)
  math(EXPR ordinal "${ordinal} + 1")
  string(APPEND VELK_DEF_TEXT "  ${name} @${ordinal}\n")
endforeach()
set(VELK_DEF_FILE ${PROJECT_BINARY_DIR}/velkshim.def)
file(GENERATE OUTPUT ${VELK_DEF_FILE} CONTENT "${VELK_DEF_TEXT}")

# The rule of the image VELKSHIM.DLL, for the module's target and for any
# other image of the module's sources (check/ links its mutants with it), so
# that every flag and property of the image follows: TARGET is a SHARED
# library of the sources and the definition file, linked into OUTPUT_DIR.
function(velk_pe_module target output_dir)
  # No entry point, no C runtime, no start-up code: loading the image runs
  # none of its code. libgcc supplies only static helpers (64-bit division,
  # stack probes).
  velk_pe_dll(${target} VELKSHIM)
  velk_module_settings(${target})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${output_dir})
  # --exclude-all-symbols: only the definition file exports; without it the
  # linker exports every global symbol when that file lists none.
  target_link_options(${target} PRIVATE
    -nostdlib -nostartfiles -Wl,--entry=0 -Wl,--no-undefined -Wl,--exclude-all-symbols)
  # The stand-ins' import libraries by file, not by target: the installed
  # package must not ask programs for the stand-in targets.
  target_link_libraries(${target} PRIVATE $<TARGET_LINKER_FILE:velkapi> $<TARGET_LINKER_FILE:velklibc> gcc)
  add_dependencies(${target} velkapi velklibc)
  # Linked by the C++ driver, whose -nostdlib leaves out every library; the C
  # driver would have CMake add the C++ runtime libraries to the line.
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  # The image version in the optional header: major.minor of the release.
  set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})

  # The shipped image: no unwind tables (the module throws nothing and
  # nothing unwinds through it), no compiler version strings, no timestamp,
  # no symbol table. The debug information goes to VELKSHIM.DLL.debug beside
  # it, which the image names in .gnu_debuglink (with the file's CRC) for gdb
  # to find. objcopy -p keeps the linker's zero timestamp in the rewritten
  # header. Optimised for size, without frame pointers (a register more, a
  # few bytes less in every function), and switches as compare chains: jump
  # tables would sit in .rdata with a relocation per entry. -O2 would take
  # the image past 16 KiB (about 20 KiB) for some 8 to 25 percent of speed in
  # formatting and line reads.
  target_compile_options(${target} PRIVATE -Os -fno-jump-tables -fomit-frame-pointer -g -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-ident)
  target_link_options(${target} PRIVATE -Wl,--no-insert-timestamp)
  set(debug_file ${output_dir}/VELKSHIM.DLL.debug)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} -p --only-keep-debug $<TARGET_FILE:${target}> ${debug_file}
    COMMAND ${CMAKE_OBJCOPY} -p --strip-all --add-gnu-debuglink=${debug_file} $<TARGET_FILE:${target}>
    WORKING_DIRECTORY ${output_dir}
    BYPRODUCTS ${debug_file}
    VERBATIM)
endfunction()

add_library(velkshim SHARED ${VELK_MODULE_SOURCES} ${VELK_DEF_FILE})
velk_pe_module(velkshim ${VELK_PE_BIN_DIR})
# The export names in ordinal order, for the checks of the export directory.
set_target_properties(velkshim PROPERTIES VELK_EXPORT_ORDER "${VELK_SORTED_EXPORTS}")
