/*
 * Reads formatted input from stdin by handing its arguments to vfscanf.
 */
#include <stdio.h>

int scanf(const char* format, ...) {
  __gnuc_va_list args;
  int result;
  __builtin_va_start(args, format);
  result = vfscanf(stdin, format, args);
  __builtin_va_end(args);
  return result;
}
