#include "_velk_bits.h"

/* The number a tag of nan() spells, or 0 when it is not one: digits of its
 * base and nothing else. */
_velk_u64 _velk_nan_payload(const char* tag) {
  _velk_u64 value = 0;
  unsigned base = 10, digit;
  if (!tag || !*tag) return 0;
  if (tag[0] == '0' && (tag[1] == 'x' || tag[1] == 'X')) {
    base = 16;
    tag += 2;
    if (!*tag) return 0;
  } else if (tag[0] == '0') {
    base = 8;
  }
  for (; *tag; ++tag) {
    char c = *tag;
    if (c >= '0' && c <= '9') digit = (unsigned)(c - '0');
    else if (c >= 'a' && c <= 'f') digit = (unsigned)(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = (unsigned)(c - 'A' + 10);
    else return 0;
    if (digit >= base) return 0;
    value = value * base + digit;
  }
  return value;
}
