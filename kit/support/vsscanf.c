/*
 * Scans text with no stream; the local copy gives a va_list whose address can be passed on.
 */
#include "_velk_stream.h"

int vsscanf(const char* text, const char* format, __gnuc_va_list args) {
  __gnuc_va_list copy;
  int result;
  __builtin_va_copy(copy, args);
  result = _velk_io_scan(text, NULL, format, &copy);
  __builtin_va_end(copy);
  return result;
}
