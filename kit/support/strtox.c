/*
 * Parses the magnitude for the strto functions and leaves applying the sign to them. Digits are
 * consumed even after an overflow, so end lands behind the whole number.
 */
#include <ctype.h>
#include <errno.h>

#include "_velk_support.h"

/* 99 exceeds every base, so a byte that is no digit ends the number. */
static int digit_value(int c) {
  if ((unsigned)c - '0' < 10) return c - '0';
  if (((unsigned)c | 32) - 'a' < 26) return (c | 32) - 'a' + 10;
  return 99;
}

unsigned long long _velk_strtox(const char* text, char** end, int base, unsigned long long limit, int is_signed,
                                int* negative) {
  const char* at = text;
  unsigned long long value = 0;
  unsigned long long bound;
  int overflow = 0;
  int digits = 0;
  *negative = 0;
  if (base < 0 || base == 1 || base > 36) {
    errno = EINVAL;
    if (end) *end = (char*)text;
    return 0;
  }
  while (isspace((unsigned char)*at)) at++;
  if (*at == '-' || *at == '+') *negative = *at++ == '-';
  /* The prefix needs a hex digit behind it: "0xg" reads as 0 and end points at the x. */
  if ((base == 0 || base == 16) && at[0] == '0' && (at[1] | 32) == 'x' && digit_value((unsigned char)at[2]) < 16) {
    at += 2;
    base = 16;
  } else if (base == 0) {
    base = *at == '0' ? 8 : 10;
  }
  /* A signed type holds one more below zero than above it. */
  bound = is_signed && *negative ? limit + 1 : limit;
  for (;; at++, digits++) {
    int d = digit_value((unsigned char)*at);
    if (d >= base) break;
    /* Tests before multiplying, so value cannot wrap: with bound 127 and base 10, 12 then 8
       overflows, as (127 - 8) / 10 is 11. */
    if (value > (bound - (unsigned)d) / (unsigned)base)
      overflow = 1;
    else
      value = value * (unsigned)base + (unsigned)d;
  }
  if (end) *end = (char*)(digits ? at : text);
  if (overflow) {
    errno = ERANGE;
    /* Without this the unsigned callers would negate the maximum into 1. */
    if (!is_signed) *negative = 0;
    return bound;
  }
  return value;
}
