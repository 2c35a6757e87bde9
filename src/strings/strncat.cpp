#include "strings/blocks.h"
#include "velkshim.h"

namespace {

// Length of `text` counted no further than `limit` bytes: a source that is
// not terminated within `limit` is looked at only within the aligned block of
// its byte `limit` - 1 (see strings/blocks.h).
velk::size_t bounded_length(const char* text, velk::size_t limit) {
  const char* end = velk::blocks::either(text, limit, '\0', '\0');
  return end != nullptr ? static_cast<velk::size_t>(end - text) : limit;
}

}  // namespace

extern "C" char* strncat(char* destination, const char* source, size_t n) {
  char* end = destination + strlen(destination);
  const velk::size_t k = bounded_length(source, n);
  memcpy(end, source, k);
  end[k] = '\0';
  return destination;
}
