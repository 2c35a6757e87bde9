/* The error number of a program of the system. Only the kit's support
 * library sets it (strtol and its kin); the functions of VELKSHIM.DLL and of
 * the system's libraries never do. */
#ifndef _VELK_ERRNO_H
#define _VELK_ERRNO_H

#include "_velk_system.h"

#define EDOM 33
#define EILSEQ 84
#define ERANGE 34
#define EINVAL 22
#define ENOSYS 38

_VELK_BEGIN
extern int _velk_errno;
_VELK_END
#define errno _velk_errno

#endif
