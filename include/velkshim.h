/* VELKSHIM.DLL: the C runtime module's public interface.
 *
 * Streams are read-only views of a file loaded whole into memory; output goes
 * only to the console. See docs/reference.md for how each function behaves and
 * where it differs from ISO C. */
#ifndef VELKSHIM_H
#define VELKSHIM_H

/* The release of the module this header belongs to. */
#define VELKSHIM_VERSION_MAJOR 0
#define VELKSHIM_VERSION_MINOR 1
#define VELKSHIM_VERSION_PATCH 0
#define VELKSHIM_VERSION_STRING "0.1.0"
/* One number for comparisons in #if: 0.1.0 is 100, 1.2.3 is 10203. */
#define VELKSHIM_VERSION (VELKSHIM_VERSION_MAJOR * 10000 + VELKSHIM_VERSION_MINOR * 100 + VELKSHIM_VERSION_PATCH)

/* The kit's <stdio.h>, included before this header, has given the unit ISO
 * C's streams under the module's names; the unit cannot have both. */
#ifdef _VELK_ISO_STDIO
#error "velkshim.h comes after <stdio.h>: the unit already has ISO C's streams; include velkshim.h first for the module's own functions (see docs/porting.md)"
#elif defined(_VELK_ISO_MEANING)
/* Another standard header of the system has given the unit ISO C's meaning. */
#error "velkshim.h comes after a standard header of the system: include velkshim.h first, so that this unit gets the module's functions (see 'Two meanings' in docs/reference.md)"
#endif

#include <stdarg.h>
/* size_t from the compiler itself: a C library's <stddef.h> (mingw-w64's)
 * brings along its own time_t, which this header defines differently. */
#if defined(__GNUC__)
#if !defined(_SIZE_T) && !defined(_SIZE_T_DEFINED)
typedef __SIZE_TYPE__ size_t;
#endif
#else
#include <stddef.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The system's standard headers (the kit) define it the same way. */
#if defined(VELKSHIM_API)
#elif defined(VELKSHIM_BUILDING) && !defined(_WIN32)
#define VELKSHIM_API __attribute__((visibility("default")))
#elif defined(VELKSHIM_BUILDING)
#define VELKSHIM_API
#elif defined(_WIN32)
#define VELKSHIM_API __declspec(dllimport)
#elif defined(__VELKSHIM__) && !defined(__ELF__)
/* A program of the system built by the kit, which takes the cross compiler's
 * Windows macros away. */
#define VELKSHIM_API __attribute__((__dllimport__))
#else
#define VELKSHIM_API
#endif

/* The compiler checks the arguments of a format against it and knows the
 * calls that never return, as with the system's standard headers. */
#if defined(__clang__)
#define VELKSHIM_PRINTF(format, first) __attribute__((__format__(__printf__, format, first)))
#define VELKSHIM_SCANF(format, first) __attribute__((__format__(__scanf__, format, first)))
#define VELKSHIM_NORETURN __attribute__((__noreturn__))
#elif defined(__GNUC__)
/* In the C99 dialect that the system's formatter and scanner speak: GCC's
 * plain printf means another runtime's on the cross target. */
#define VELKSHIM_PRINTF(format, first) __attribute__((__format__(__gnu_printf__, format, first)))
#define VELKSHIM_SCANF(format, first) __attribute__((__format__(__gnu_scanf__, format, first)))
#define VELKSHIM_NORETURN __attribute__((__noreturn__))
#else
#define VELKSHIM_PRINTF(format, first)
#define VELKSHIM_SCANF(format, first)
#define VELKSHIM_NORETURN
#endif

/* Each shared type is defined once, here or by the system's standard
 * headers, whichever a unit includes first. */
#ifndef VELKSHIM_FILE_DEFINED
#define VELKSHIM_FILE_DEFINED
typedef struct velkshim_stream FILE;
#endif

/* setjmp keeps nothing in it; the type exists so that programs compile. */
#ifndef VELKSHIM_JMP_BUF_DEFINED
#define VELKSHIM_JMP_BUF_DEFINED
typedef int jmp_buf[16];
#endif

/* time() returns the system tick count, 32 bits. */
#ifndef VELKSHIM_TIME_T_DEFINED
#define VELKSHIM_TIME_T_DEFINED
typedef unsigned int time_t;
#endif

#ifndef VELKSHIM_EXIT_HOOK_DEFINED
#define VELKSHIM_EXIT_HOOK_DEFINED
typedef void (*velkshim_exit_hook)(int status);
#endif

#ifndef EOF
#define EOF (-1)
#endif
#ifndef SEEK_SET
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
#endif

/* Program end */
VELKSHIM_API void _velk_exit(int status);
VELKSHIM_API void _velk_set_exit(velkshim_exit_hook hook);
VELKSHIM_API void abort(void);

/* Numbers */
VELKSHIM_API double atof(const char* text);
/* In parentheses: a C header of the kit may make strtod a macro. */
VELKSHIM_API double(strtod)(const char* text, char** end);
VELKSHIM_API double fabs(double x);
/* The kit's <math.h> declares this one itself and then makes fmod ISO C's
 * exact remainder, a macro that a second declaration here would take. */
#ifndef _VELK_MATH_H
VELKSHIM_API double fmod(double x, double y);
#endif
VELKSHIM_API double frexp(double x, int* exponent);
VELKSHIM_API int rand(void);
VELKSHIM_API void srand(unsigned seed);

/* Streams */
VELKSHIM_API FILE* fopen(const char* path, const char* mode);
VELKSHIM_API int fclose(FILE* stream);
VELKSHIM_API int feof(FILE* stream);
VELKSHIM_API int ferror(FILE* stream);
VELKSHIM_API int fflush(FILE* stream);
VELKSHIM_API int fgetc(FILE* stream);
VELKSHIM_API char* fgets(char* buffer, int n, FILE* stream);
VELKSHIM_API size_t fread(void* buffer, size_t size, size_t count, FILE* stream);
VELKSHIM_API int fscanf(FILE* stream, const char* format, ...) VELKSHIM_SCANF(2, 3);
VELKSHIM_API int fseek(FILE* stream, long offset, int whence);

/* Console output and formatting */
VELKSHIM_API int putc(int c, FILE* stream);
VELKSHIM_API int putchar(int c);
VELKSHIM_API int vfprintf(FILE* stream, const char* format, va_list args) VELKSHIM_PRINTF(2, 0);
VELKSHIM_API int vsnprintf(char* buffer, size_t size, const char* format, va_list args) VELKSHIM_PRINTF(3, 0);

/* Jumps, environment and clock */
VELKSHIM_API int setjmp(jmp_buf env);
VELKSHIM_API VELKSHIM_NORETURN void longjmp(jmp_buf env, int value);
VELKSHIM_API char* getenv(const char* name);
VELKSHIM_API int putenv(char* text);
VELKSHIM_API time_t time(time_t* t);

/* Strings */
VELKSHIM_API char* strchr(const char* text, int c);
VELKSHIM_API char* strdup(const char* text);
VELKSHIM_API char* strncat(char* destination, const char* source, size_t n);

#ifdef __cplusplus
}
#endif

#endif
