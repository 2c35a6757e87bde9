/*
 * Scans a string through vsscanf and returns its count of assigned items.
 */
#include <stdio.h>

int sscanf(const char* text, const char* format, ...) {
  __gnuc_va_list args;
  int assigned;
  __builtin_va_start(args, format);
  assigned = vsscanf(text, format, args);
  __builtin_va_end(args);
  return assigned;
}
