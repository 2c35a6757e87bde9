/* Shared by the system's standard headers: how a program names what the
 * system's libraries and VELKSHIM.DLL export. Not for direct inclusion. */
#ifndef _VELK_SYSTEM_H
#define _VELK_SYSTEM_H

/* A unit that has seen a host C library's headers would call the module
 * through that library's declarations and macros, which mean other things. */
#if defined(__GLIBC__) || defined(_FEATURES_H) || defined(__MINGW64_VERSION_MAJOR) || defined(_NEWLIB_VERSION)
#error "a host C library's header is included (it came before the system's): a program of the system sees only the system's headers (drop the host's include folders; build with velkshim-cc, or take its flags from velkshim-cc --cflags)"
#endif

/* size_t and NULL from the compiler's own <stddef.h>, nothing else of it. */
#define __need_size_t
#define __need_NULL
#include <stddef.h>

#ifdef __cplusplus
#define _VELK_BEGIN extern "C" {
#define _VELK_END }
#else
#define _VELK_BEGIN
#define _VELK_END
#endif

/* Every function declared here comes from a DLL on the system; on the host
 * twin of a program (an ELF program) they come from shared libraries. */
#ifndef __ELF__
#define _VELK_IMPORT __attribute__((__dllimport__))
#else
#define _VELK_IMPORT
#endif
#ifndef VELKSHIM_API
#define VELKSHIM_API _VELK_IMPORT
#endif

/* The system's formatter and scanner speak C99: %zu, %hhd, %jd, %td, %lld
 * and %Lf, no %I64d. The compiler checks formats in that dialect (GCC's
 * plain printf is another runtime's on the cross target; Clang's is C99). */
#ifdef __clang__
#define _VELK_PRINTF(f, a) __attribute__((__format__(__printf__, f, a)))
#define _VELK_SCANF(f, a) __attribute__((__format__(__scanf__, f, a)))
#else
#define _VELK_PRINTF(f, a) __attribute__((__format__(__gnu_printf__, f, a)))
#define _VELK_SCANF(f, a) __attribute__((__format__(__gnu_scanf__, f, a)))
#endif
#define _VELK_NORETURN __attribute__((__noreturn__))
/* The assembler's name of a C function, for a second declaration of it. */
#define _VELK_STRING2(x) #x
#define _VELK_STRING(x) _VELK_STRING2(x)
#define _VELK_ASM_NAME(name) _VELK_STRING(__USER_LABEL_PREFIX__) #name

/* Which meaning a unit gets, decided by the first of the system's headers
 * it includes. A unit that includes velkshim.h first gets the module's own
 * functions as docs/reference.md describes them (strchr that never finds the
 * terminator, a setjmp that keeps nothing, ...). Any other unit gets ISO C's
 * meaning: a declaration marked _VELK_ISO_LABEL(name) calls the kit's function
 * _velk_iso_<name> in place of the module's or the system's. velkshim.h
 * refuses to come after a header that chose ISO C's meaning. */
#ifdef VELKSHIM_H
#define _VELK_MODULE_MEANING 1
#define _VELK_ISO_LABEL(name)
#else
#define _VELK_ISO_MEANING 1
#define _VELK_ISO_LABEL(name) __asm__(_VELK_ASM_NAME(_velk_iso_##name))
#endif

/* The types that VELKSHIM.H shares, defined once whichever header comes
 * first. */
#ifndef VELKSHIM_FILE_DEFINED
#define VELKSHIM_FILE_DEFINED
typedef struct velkshim_stream FILE;
#endif

#endif
