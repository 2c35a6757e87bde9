#include <string.h>

/* Eight bytes a store once the destination is aligned to them. */
typedef unsigned long long __attribute__((__may_alias__)) memset_word;

void* memset(void* destination, int c, size_t count) {
  unsigned char* to = destination;
  unsigned char byte = (unsigned char)c;
  if (count >= 32) {
    memset_word pattern = byte * 0x0101010101010101ull;
    while ((size_t)to % sizeof pattern) {
      *to++ = byte;
      count--;
    }
    for (; count >= 4 * sizeof pattern; count -= 4 * sizeof pattern, to += 4 * sizeof pattern) {
      memset_word* words = (memset_word*)to;
      words[0] = pattern;
      words[1] = pattern;
      words[2] = pattern;
      words[3] = pattern;
    }
    for (; count >= sizeof pattern; count -= sizeof pattern, to += sizeof pattern) *(memset_word*)to = pattern;
  }
  while (count--) *to++ = byte;
  return destination;
}
