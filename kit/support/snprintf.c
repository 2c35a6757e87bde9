/*
 * Formats through vsnprintf; a result of size or more means the text was cut.
 */
#include <stdio.h>

int snprintf(char* buffer, size_t size, const char* format, ...) {
  __gnuc_va_list args;
  int length;
  __builtin_va_start(args, format);
  length = vsnprintf(buffer, size, format, args);
  __builtin_va_end(args);
  return length;
}
