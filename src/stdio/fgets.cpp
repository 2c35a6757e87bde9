#include "stdio/stream.h"
#include "strings/blocks.h"

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

// Index of the first line feed or carriage return in `run`, or `length`.
velk::uint32_t line_break(const unsigned char* run, velk::uint32_t length) {
  const char* text = reinterpret_cast<const char*>(run);
  const char* found = velk::blocks::either_within(text, length, kLineFeed, kCarriageReturn);
  return found != nullptr ? static_cast<velk::uint32_t>(found - text) : length;
}

}  // namespace

// Copies the line in runs between carriage returns; they are dropped, the line
// feed is consumed and not stored, and at most n - 1 bytes are stored.
extern "C" char* fgets(char* buffer, int n, FILE* stream) {
  if (n <= 0) return buffer;
  if (stream == nullptr || n == 1 || velk::stdio::at_end(stream)) {
    buffer[0] = 0;
    return buffer;
  }
  const unsigned char* data = stream->image->data;
  const velk::uint32_t size = stream->image->size;
  const auto room = static_cast<velk::uint32_t>(n - 1);
  velk::uint32_t position = stream->position;
  velk::uint32_t stored = 0;
  while (stored < room && position < size) {
    velk::uint32_t span = room - stored < size - position ? room - stored : size - position;
    velk::uint32_t run = line_break(data + position, span);
    if (run > 0) memcpy(buffer + stored, data + position, run);
    stored += run;
    position += run;
    if (run == span) break;
    if (data[position++] == kLineFeed) break;
  }
  buffer[stored] = 0;
  stream->position = position;
  return buffer;
}
