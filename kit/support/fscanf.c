/*
 * Collects the variable arguments into a list for vfscanf and returns its result.
 */
#include <stdio.h>

int fscanf(FILE* stream, const char* format, ...) {
  __gnuc_va_list args;
  int result;
  __builtin_va_start(args, format);
  result = vfscanf(stream, format, args);
  __builtin_va_end(args);
  return result;
}
