/*
 * Formats through vsprintf, with no bound: buffer must hold the text and its zero.
 */
#include <stdio.h>

int sprintf(char* buffer, const char* format, ...) {
  __gnuc_va_list args;
  int length;
  __builtin_va_start(args, format);
  length = vsprintf(buffer, format, args);
  __builtin_va_end(args);
  return length;
}
