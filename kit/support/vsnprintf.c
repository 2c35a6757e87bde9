#include "_velk_stream.h"

/* At most size - 1 bytes and a zero; the result is the whole text's
 * length, whatever was kept. */
int vsnprintf(char* buffer, size_t size, const char* format, __gnuc_va_list args) {
  struct _velk_sink sink;
  __gnuc_va_list copy;
  int length;
  sink.buffer = buffer;
  sink.capacity = size > 0 ? size - 1 : 0;
  sink.used = 0;
  sink.total = 0;
  sink.flush = 0;
  sink.failed = 0;
  __builtin_va_copy(copy, args);
  length = _velk_io_format(&sink, format, &copy);
  __builtin_va_end(copy);
  if (size > 0) buffer[sink.used] = 0;
  return length;
}
