/* Character classes of the system: the digit test only. */
#ifndef _VELK_CTYPE_H
#define _VELK_CTYPE_H

#include "_velk_system.h"

_VELK_BEGIN

/* VELKLIBC.DLL */
_VELK_IMPORT int isdigit(int c);

_VELK_END

#endif
