/*
 * Scans stdin through vfscanf, whose result it returns unchanged.
 */
#include <stdio.h>

int vscanf(const char* format, __gnuc_va_list args) { return vfscanf(stdin, format, args); }
