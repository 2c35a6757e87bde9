/*
 * Passes its variable arguments to scan as a list; a null stream or one not opened for reading
 * gives 0, not EOF.
 */
#include "stdio/scan.h"

extern "C" int fscanf(FILE* stream, const char* format, ...) {
  if (stream == nullptr || !velk::stdio::opened_for_reading(stream)) return 0;
  velk::va_list args;
  velk_va_start(args, format);
  int result = velk::stdio::scan(stream, format, args);
  velk_va_end(args);
  return result;
}
