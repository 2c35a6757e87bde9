/*
 * Writes all items as one run of bytes; a failure reports 0 items, not a partial count.
 */
#include "_velk_stream.h"

size_t fwrite(const void* buffer, size_t size, size_t count, FILE* stream) {
  if (size == 0 || count == 0) return 0;
  /* Keeps size * count from wrapping: with a 32-bit size_t and size 4, count stops at 1073741823. */
  if (count > (size_t)-1 / size) count = (size_t)-1 / size;
  return _velk_io_write(stream, buffer, size * count) == EOF ? 0 : count;
}
