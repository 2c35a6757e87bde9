/* Character classes of the C locale. isdigit is the system's; the others are
 * the kit's support library, linked into the program. Each takes a value of
 * unsigned char or EOF. */
#ifndef _VELK_CTYPE_H
#define _VELK_CTYPE_H

#include "_velk_system.h"

_VELK_BEGIN

/* VELKLIBC.DLL */
_VELK_IMPORT int isdigit(int c);

/* The kit's support library. */
int isalnum(int c);
int isalpha(int c);
int isblank(int c);
int iscntrl(int c);
int isgraph(int c);
int islower(int c);
int isprint(int c);
int ispunct(int c);
int isspace(int c);
int isupper(int c);
int isxdigit(int c);
int tolower(int c);
int toupper(int c);

_VELK_END

#endif
