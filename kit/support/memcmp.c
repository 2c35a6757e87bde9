#include <string.h>

int memcmp(const void* a, const void* b, size_t count) {
  const unsigned char* l = a;
  const unsigned char* r = b;
  for (; count; count--, l++, r++)
    if (*l != *r) return *l - *r;
  return 0;
}
