#include <string.h>

void* memmove(void* destination, const void* source, size_t count) {
  unsigned char* to = destination;
  const unsigned char* from = source;
  if (to == from || count == 0) return destination;
  if (to < from || to >= from + count) {
    while (count--) *to++ = *from++;
  } else {
    to += count;
    from += count;
    while (count--) *--to = *--from;
  }
  return destination;
}
