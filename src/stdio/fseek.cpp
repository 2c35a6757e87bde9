#include "stdio/stream.h"

// The target is formed in 64 bits, so no offset and no image size can wrap it
// round; a target outside the data lands on the nearer end.
extern "C" int fseek(FILE* stream, long offset, int whence) {
  if (stream == nullptr || whence < SEEK_SET || whence > SEEK_END) return 1;
  const velk::int64_t size = stream->image->size;
  const velk::int64_t origins[] = {0, stream->position, size};
  velk::int64_t target;
  if (__builtin_add_overflow(origins[whence], static_cast<velk::int64_t>(offset), &target)) target = size;
  if (target < 0) target = 0;
  if (target > size) target = size;
  stream->position = static_cast<velk::uint32_t>(target);
  return 0;
}
