/* The error number of a program of the system. Only the kit's support
 * library sets it (strtol and its kin, the streams of ISO C's <stdio.h>);
 * the functions of VELKSHIM.DLL and of the system's libraries never do. */
#ifndef _VELK_ERRNO_H
#define _VELK_ERRNO_H

#include "_velk_system.h"

#define EDOM 33
#define EILSEQ 84
#define ERANGE 34
#define EINVAL 22
#define ENOENT 2
#define EBADF 9
#define ENOMEM 12
#define EACCES 13
#define ESPIPE 29
#define EROFS 30
#define ENOSYS 38
#define EOVERFLOW 75

_VELK_BEGIN
extern int _velk_errno;
_VELK_END
#define errno _velk_errno

#endif
