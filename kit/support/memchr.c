#include <string.h>

void* memchr(const void* block, int c, size_t count) {
  const unsigned char* at = block;
  for (; count; count--, at++)
    if (*at == (unsigned char)c) return (void*)at;
  return 0;
}
