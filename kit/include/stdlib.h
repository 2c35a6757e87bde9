/* Memory, numbers, random numbers and program end on the system.
 *
 * abort is not noreturn: with an exit hook that returns, abort returns too. */
#ifndef _VELK_STDLIB_H
#define _VELK_STDLIB_H

#include "_velk_system.h"

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
/* rand draws 16 bits. */
#define RAND_MAX 65535

#ifndef VELKSHIM_EXIT_HOOK_DEFINED
#define VELKSHIM_EXIT_HOOK_DEFINED
typedef void (*velkshim_exit_hook)(int status);
#endif

_VELK_BEGIN

/* VELKSHIM.DLL */
VELKSHIM_API double atof(const char* text);
VELKSHIM_API double strtod(const char* text, char** end);
VELKSHIM_API int rand(void);
VELKSHIM_API void srand(unsigned seed);
VELKSHIM_API void abort(void);
VELKSHIM_API char* getenv(const char* name);
VELKSHIM_API int putenv(char* text);
VELKSHIM_API void _velk_exit(int status);
VELKSHIM_API void _velk_set_exit(velkshim_exit_hook hook);

/* VELKAPI.DLL */
_VELK_IMPORT void* malloc(size_t size);
_VELK_IMPORT void free(void* block);
_VELK_IMPORT _VELK_NORETURN void exit(int status);

/* There is no realloc: the system's heap does not tell a block's size. A
 * call fails to build with this text. */
void* realloc(void* block, size_t size)
    __attribute__((__error__("realloc is not offered: the system's heap does not tell a block's size; keep the "
                             "size and copy, see 'No realloc' in the porting guide (porting.md)")));

/* The kit's support library, linked into the program itself. The strto
 * functions set errno to ERANGE when the value does not fit and to EINVAL
 * for a base other than 0 or 2 to 36. */
long strtol(const char* text, char** end, int base);
long long strtoll(const char* text, char** end, int base);
unsigned long strtoul(const char* text, char** end, int base);
unsigned long long strtoull(const char* text, char** end, int base);
int atoi(const char* text);
long atol(const char* text);
long long atoll(const char* text);
void* calloc(size_t count, size_t size);
void qsort(void* base, size_t count, size_t size, int (*compare)(const void*, const void*));
void* bsearch(const void* key, const void* base, size_t count, size_t size,
              int (*compare)(const void*, const void*));
int abs(int n);
long labs(long n);
long long llabs(long long n);

/* strtod never writes *end. A call whose end pointer is not a null constant
 * goes through _velk_strtod_end, whose call of strtod the compiler warns of;
 * strtod(s, NULL) and strtod(s, 0) build silently. (strtod)(s, e) and
 * &strtod are the export itself. */
#if defined(__GNUC__) && !defined(__cplusplus)
__attribute__((__warning__("strtod never writes its end pointer here: the pointer keeps its old value; "
                           "see 'Numbers from text: strtod never writes end' in the porting guide (porting.md)"))) double
_velk_strtod_warned(const char* text, char** end) __asm__(_VELK_ASM_NAME(strtod));
static __inline__ __attribute__((__always_inline__, __artificial__)) double _velk_strtod_end(const char* text,
                                                                                             char** end) {
  return _velk_strtod_warned(text, end);
}
#define strtod(text, end) \
  (__builtin_constant_p(end) && (end) == 0 ? (strtod)((text), 0) : _velk_strtod_end((text), (end)))
#endif

_VELK_END

#endif
