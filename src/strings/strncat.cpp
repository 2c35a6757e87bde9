#include "system.h"
#include "velkshim.h"

namespace {

// Length of `text` counted no further than `limit` bytes, so a source that is
// not terminated within `limit` is never read past it.
velk::size_t bounded_length(const char* text, velk::size_t limit) {
  velk::size_t length = 0;
  while (length < limit && text[length] != '\0') ++length;
  return length;
}

}  // namespace

extern "C" char* strncat(char* destination, const char* source, size_t n) {
  char* end = destination + strlen(destination);
  const velk::size_t k = bounded_length(source, n);
  memcpy(end, source, k);
  end[k] = '\0';
  return destination;
}
