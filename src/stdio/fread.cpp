#include "stdio/stream.h"

// Copies whole items only: a partial item at the end stays unread.
extern "C" size_t fread(void* buffer, size_t size, size_t count, FILE* stream) {
  if (stream == nullptr || !velk::stdio::opened_for_reading(stream) || size == 0) return 0;
  size_t whole = velk::stdio::remaining(stream) / size;
  size_t items = whole > count ? count : whole;
  if (items == 0) return 0;
  size_t bytes = items * size;
  memcpy(buffer, velk::stdio::cursor(stream), bytes);
  stream->position += static_cast<velk::uint32_t>(bytes);
  return items;
}
