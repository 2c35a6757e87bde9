#include "stdio/stream.h"

namespace {

constexpr unsigned char kLineFeed = '\n';
constexpr unsigned char kCarriageReturn = '\r';

constexpr velk::uint64_t kEveryByte = 0x0101010101010101u;

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte of a word is its lowest");

// The high bit of each byte of `word` that equals `byte` is set, and no bit
// below the first such byte: bits above it may be set spuriously.
constexpr velk::uint64_t bytes_equal(velk::uint64_t word, unsigned char byte) {
  velk::uint64_t x = word ^ (kEveryByte * byte);
  return (x - kEveryByte) & ~x & (kEveryByte << 7);
}

// Index of the lowest set byte flag of a nonzero mask from bytes_equal.
velk::uint32_t first_flagged(velk::uint64_t mask) {
  auto low = static_cast<velk::uint32_t>(mask);
  if (low != 0) return static_cast<velk::uint32_t>(__builtin_ctz(low)) / 8;
  return 4 + static_cast<velk::uint32_t>(__builtin_ctz(static_cast<velk::uint32_t>(mask >> 32))) / 8;
}

// Index of the first line feed or carriage return in `run`, or `length`.
// Eight bytes are tested at a time.
velk::uint32_t line_break(const unsigned char* run, velk::uint32_t length) {
  velk::uint32_t i = 0;
  for (; length - i >= 8; i += 8) {
    velk::uint64_t word;
    __builtin_memcpy(&word, run + i, 8);
    velk::uint64_t found = bytes_equal(word, kLineFeed) | bytes_equal(word, kCarriageReturn);
    if (found != 0) return i + first_flagged(found);
  }
  while (i < length && run[i] != kLineFeed && run[i] != kCarriageReturn) ++i;
  return i;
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
