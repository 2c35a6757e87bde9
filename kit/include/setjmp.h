/* setjmp saves nothing and returns 0; longjmp ends the process with status 1
 * after a stop line on the console. */
#ifndef _VELK_SETJMP_H
#define _VELK_SETJMP_H

#include "_velk_system.h"

#ifndef VELKSHIM_JMP_BUF_DEFINED
#define VELKSHIM_JMP_BUF_DEFINED
typedef int jmp_buf[16];
#endif

_VELK_BEGIN

VELKSHIM_API int setjmp(jmp_buf env);
VELKSHIM_API _VELK_NORETURN void longjmp(jmp_buf env, int value);

_VELK_END

#endif
