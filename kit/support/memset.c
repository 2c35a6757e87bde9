#include <string.h>

void* memset(void* destination, int c, size_t count) {
  unsigned char* to = destination;
  while (count--) *to++ = (unsigned char)c;
  return destination;
}
