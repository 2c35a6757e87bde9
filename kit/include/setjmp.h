/* Non-local jumps. A unit that includes velkshim.h first gets the module's:
 * setjmp saves nothing and returns 0; longjmp ends the process with status
 * 1 after a stop line on the console, and every call of it is warned of. Any
 * other unit gets jumps that work, as ISO C says (see _velk_system.h). */
#ifndef _VELK_SETJMP_H
#define _VELK_SETJMP_H

#include "_velk_system.h"

/* Room for the registers a jump restores on x86-64 (eight) and i386 (six). */
#ifndef VELKSHIM_JMP_BUF_DEFINED
#define VELKSHIM_JMP_BUF_DEFINED
typedef int jmp_buf[16];
#endif

_VELK_BEGIN

#ifdef _VELK_MODULE_MEANING
VELKSHIM_API int setjmp(jmp_buf env);
VELKSHIM_API _VELK_NORETURN void longjmp(jmp_buf env, int value) __attribute__((__warning__(
    "longjmp ends the program here (status 1): setjmp saves nothing, so there is nowhere to jump; see "
    "'Stop messages go to the console' in the porting guide (porting.md)")));
#else
__attribute__((__returns_twice__)) int setjmp(jmp_buf env) _VELK_ISO_LABEL(setjmp);
_VELK_NORETURN void longjmp(jmp_buf env, int value) _VELK_ISO_LABEL(longjmp);
#endif

_VELK_END

#endif
