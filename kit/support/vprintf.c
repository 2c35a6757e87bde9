/*
 * Prints to stdout through vfprintf, whose result it returns unchanged.
 */
#include <stdio.h>

int vprintf(const char* format, __gnuc_va_list args) { return vfprintf(stdout, format, args); }
