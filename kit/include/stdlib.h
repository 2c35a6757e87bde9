/* Memory, numbers, random numbers and program end on the system.
 *
 * A unit that includes velkshim.h first gets the module's functions (abort
 * that returns when an exit hook returns, strtod that never writes its end
 * pointer) and the system's heap; any other unit gets ISO C's (see
 * _velk_system.h). */
#ifndef _VELK_STDLIB_H
#define _VELK_STDLIB_H

#include "_velk_system.h"

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
/* rand draws 16 bits. */
#define RAND_MAX 65535
/* No multibyte characters but the C locale's single bytes. */
#define MB_CUR_MAX 1

#ifndef VELKSHIM_EXIT_HOOK_DEFINED
#define VELKSHIM_EXIT_HOOK_DEFINED
typedef void (*velkshim_exit_hook)(int status);
#endif

typedef struct {
  int quot;
  int rem;
} div_t;
typedef struct {
  long quot;
  long rem;
} ldiv_t;
typedef struct {
  long long quot;
  long long rem;
} lldiv_t;

_VELK_BEGIN

/* VELKSHIM.DLL */
VELKSHIM_API int rand(void);
VELKSHIM_API void srand(unsigned seed);
VELKSHIM_API char* getenv(const char* name);
VELKSHIM_API int putenv(char* text);
VELKSHIM_API void _velk_exit(int status);
VELKSHIM_API void _velk_set_exit(velkshim_exit_hook hook);

#ifdef _VELK_MODULE_MEANING
VELKSHIM_API double atof(const char* text);
VELKSHIM_API double strtod(const char* text, char** end);
VELKSHIM_API void abort(void);

/* VELKAPI.DLL */
_VELK_IMPORT void* malloc(size_t size);
_VELK_IMPORT void free(void* block);
_VELK_IMPORT _VELK_NORETURN void exit(int status);

/* The system's heap does not tell a block's size, so a block of it cannot
 * grow. A call fails to build with this text. */
void* realloc(void* block, size_t size)
    __attribute__((__error__("realloc is not offered on the system's heap, which does not tell a block's size: "
                             "a unit without velkshim.h gets ISO C's heap, realloc included "
                             "(see 'Two meanings' in reference.md)")));
/* A zeroed block of the system's heap. */
void* calloc(size_t count, size_t size);
#else
/* ISO C's heap: blocks that know their size, so that realloc works. They
 * are not the system's: free them with this free, never the system's. */
void* malloc(size_t size) _VELK_ISO_LABEL(malloc);
void* calloc(size_t count, size_t size) _VELK_ISO_LABEL(calloc);
void* realloc(void* block, size_t size) _VELK_ISO_LABEL(realloc);
void free(void* block) _VELK_ISO_LABEL(free);

double atof(const char* text) _VELK_ISO_LABEL(atof);
double strtod(const char* text, char** end) _VELK_ISO_LABEL(strtod);
/* Runs a SIGABRT handler, then ends the program as the module's abort does;
 * never returns. */
_VELK_NORETURN void abort(void) _VELK_ISO_LABEL(abort);
/* Calls the atexit functions, last first, then ends the program through the
 * module's end (its exit hook, then the system's exit). */
_VELK_NORETURN void exit(int status) _VELK_ISO_LABEL(exit);
#endif

/* The kit's support library, linked into the program itself. The strto
 * functions set errno to ERANGE when the value does not fit and to EINVAL
 * for a base other than 0 or 2 to 36. */
float strtof(const char* text, char** end);
long strtol(const char* text, char** end, int base);
long long strtoll(const char* text, char** end, int base);
unsigned long strtoul(const char* text, char** end, int base);
unsigned long long strtoull(const char* text, char** end, int base);
int atoi(const char* text);
long atol(const char* text);
long long atoll(const char* text);
void qsort(void* base, size_t count, size_t size, int (*compare)(const void*, const void*));
void* bsearch(const void* key, const void* base, size_t count, size_t size,
              int (*compare)(const void*, const void*));
int abs(int n);
long labs(long n);
long long llabs(long long n);
div_t div(int numerator, int denominator);
ldiv_t ldiv(long numerator, long denominator);
lldiv_t lldiv(long long numerator, long long denominator);
/* Any number of functions, as far as the heap lasts. */
int atexit(void (*function)(void));
/* There is no command processor: system(NULL) is 0, any command -1 with
 * errno ENOSYS. */
int system(const char* command);

#ifdef _VELK_MODULE_MEANING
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
#endif

_VELK_END

#endif
