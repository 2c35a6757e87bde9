/* setjmp saves nothing and returns 0; longjmp ends the process with status 1
 * after a stop line on the console, and every call of it is warned of. */
#ifndef _VELK_SETJMP_H
#define _VELK_SETJMP_H

#include "_velk_system.h"

#ifndef VELKSHIM_JMP_BUF_DEFINED
#define VELKSHIM_JMP_BUF_DEFINED
typedef int jmp_buf[16];
#endif

_VELK_BEGIN

VELKSHIM_API int setjmp(jmp_buf env);
VELKSHIM_API _VELK_NORETURN void longjmp(jmp_buf env, int value) __attribute__((__warning__(
    "longjmp ends the program here (status 1): setjmp saves nothing, so there is nowhere to jump; see "
    "'Stop messages go to the console' in the porting guide (porting.md)")));

_VELK_END

#endif
