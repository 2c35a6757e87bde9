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

_VELK_END

#endif
