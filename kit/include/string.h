/* Strings and memory on the system. */
#ifndef _VELK_STRING_H
#define _VELK_STRING_H

#include "_velk_system.h"

_VELK_BEGIN

#ifdef _VELK_MODULE_MEANING
/* VELKSHIM.DLL. strchr never finds the terminating zero: strchr(s, 0) is
 * null. strdup copies onto the system's heap. */
VELKSHIM_API char* strchr(const char* text, int c);
VELKSHIM_API char* strdup(const char* text);
#else
/* strchr(s, 0) is the terminator; strdup copies onto ISO C's heap, for the
 * program's free. */
char* strchr(const char* text, int c) _VELK_ISO_LABEL(strchr);
char* strdup(const char* text) _VELK_ISO_LABEL(strdup);
#endif
/* VELKSHIM.DLL */
VELKSHIM_API char* strncat(char* destination, const char* source, size_t n);

/* VELKAPI.DLL */
_VELK_IMPORT void* memcpy(void* destination, const void* source, size_t count);
_VELK_IMPORT size_t strlen(const char* text);
_VELK_IMPORT char* strcpy(char* destination, const char* source);
_VELK_IMPORT int strncmp(const char* a, const char* b, size_t count);

/* The kit's support library, linked into the program itself. strtok keeps
 * its place in one variable of the program; strerror makes the text of an
 * unknown number in another. */
void* memset(void* destination, int c, size_t count);
void* memmove(void* destination, const void* source, size_t count);
int memcmp(const void* a, const void* b, size_t count);
void* memchr(const void* block, int c, size_t count);
int strcmp(const char* a, const char* b);
char* strcat(char* destination, const char* source);
char* strncpy(char* destination, const char* source, size_t n);
char* strrchr(const char* text, int c);
char* strstr(const char* text, const char* part);
size_t strspn(const char* text, const char* accept);
size_t strcspn(const char* text, const char* reject);
char* strpbrk(const char* text, const char* accept);
char* strtok(char* text, const char* separators);
char* strerror(int number);

_VELK_END

#endif
