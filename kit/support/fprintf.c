/*
 * Collects the variable arguments into a list for vfprintf and returns its result unchanged.
 */
#include <stdio.h>

int fprintf(FILE* stream, const char* format, ...) {
  __gnuc_va_list args;
  int length;
  __builtin_va_start(args, format);
  length = vfprintf(stream, format, args);
  __builtin_va_end(args);
  return length;
}
