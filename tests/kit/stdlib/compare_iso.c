/* The kit's ISO functions against a C library's, as compare.c does for the
 * older ones: every result is printed, and the output must be the same byte
 * for byte when this program is built with the host's C library (the
 * reference) and with the kit. Texts come from tables and from a fixed-seed
 * generator of the program's own, so every build sees the same. */
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <locale.h>
#include <setjmp.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static unsigned long long state = 88172645463325252ull;

static unsigned long long next64(void) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}

static unsigned next(unsigned n) { return (unsigned)(next64() >> 33) % n; }

static unsigned long long double_bits(double value) {
  unsigned long long bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

static unsigned float_bits(float value) {
  unsigned bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

/* strtod and strtof of one text: bits, where each stopped, ERANGE. */
static void convert(const char* text) {
  char* end_d = NULL;
  char* end_f = NULL;
  double d;
  float f;
  int range_d, range_f;
  errno = 0;
  d = strtod(text, &end_d);
  range_d = errno == ERANGE;
  errno = 0;
  f = strtof(text, &end_f);
  range_f = errno == ERANGE;
  /* A NaN's payload and sign are the library's own: only "a NaN" is
   * compared. */
  printf("%.40s|", text);
  if (d != d)
    printf("nan");
  else
    printf("%016llx", double_bits(d));
  printf(" %d %d|", (int)(end_d - text), range_d);
  if (f != f)
    printf("nan");
  else
    printf("%08x", float_bits(f));
  printf(" %d %d\n", (int)(end_f - text), range_f);
}

/* The decimal digits of (2m + 1) * 2^e: a halfway point between two
 * neighbouring doubles of exponent e + 1 when m has 53 bits. */
static void halfway_text(char* text, unsigned long long odd, int e, int nudge) {
  /* A decimal integer, nine digits a limb, least significant first. */
  static unsigned limb[140];
  int size = 0, i, scale = 0;
  unsigned long long carry;
  for (carry = odd; carry; carry /= 1000000000u) limb[size++] = (unsigned)(carry % 1000000000u);
  for (i = 0; i < (e >= 0 ? e : -e); i++) {
    /* times 2, or for a negative e times 5 with one more decimal place */
    unsigned factor = e >= 0 ? 2 : 5;
    int k;
    carry = 0;
    for (k = 0; k < size; k++) {
      carry += (unsigned long long)limb[k] * factor;
      limb[k] = (unsigned)(carry % 1000000000u);
      carry /= 1000000000u;
    }
    if (carry) limb[size++] = (unsigned)carry;
    if (e < 0) scale--;
  }
  i = sprintf(text, "%u", limb[size - 1]);
  for (size -= 2; size >= 0; size--) i += sprintf(text + i, "%09u", limb[size]);
  /* Just above or just below the halfway point, or on it. */
  if (nudge > 0) {
    text[i++] = '0';
    text[i++] = '1';
    scale -= 2;
  } else if (nudge < 0) {
    int k = i - 1;
    while (text[k] == '0') text[k--] = '9';
    text[k]--;
    text[i++] = '9';
    scale -= 1;
  }
  sprintf(text + i, "e%d", scale);
}

static void decimal_texts(void) {
  static const char* const texts[] = {
      "-122.3959", "3.141592653589793", "1.5e300", "0.1", "0.3", "1e-2", "1e23", "8.589973e9", "9007199254740993",
      "9007199254740992.5", "2.2250738585072011e-308", "2.2250738585072012e-308", "2.2250738585072014e-308",
      "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324", "1e-324", "1e-400",
      "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "-1e309",
      "1.00000000000000011102230246251565404236316680908203125",
      "1.00000000000000011102230246251565404236316680908203124",
      "1.00000000000000011102230246251565404236316680908203125000000000000000000000000000001",
      "3.4028235e38", "3.4028236e38", "3.40282357e38", "1.4e-45", "7e-46", "7.1e-46", "1.17549435e-38",
      "16777217", "16777216.5", "0.000000000000000000000000000000000000000000001", "1e-45", "3e-45",
      /* forms */
      "", " ", "+", "-", ".", "-.", "e5", "1e", "1e+", "1e+x", " \t\n+1.5e+3x", "-0", "-0.0e99", "00012", "1.",
      ".5", "5.e-1", "0x", "0x.", "0xg", "-0x1p-2", "0x1.8p1", "0X1P+10", "0x1.fffffffffffff8p1023",
      "0x1.fffffffffffffp1023", "0x1p1024", "0x1p-1074", "0x1p-1075", "0x1.8p-1075", "0x3p-1076", "0x.1p4",
      "0x1.00000000000008p0", "0x1.00000000000008000001p0", "0x1.00000000000018p0", "0x123456789abcdef0123p-70",
      "0x1p-149", "0x1.000001p0", "0x1.0000011p0", "0x1p", "0x1p+", "0x1.p1", "inf", "-INF", "infinity",
      "Infinityx", "infin", "nan", "-NaN", "nan(123abc_)", "nan(", "nan(x y)", "nanx", "in", "na", "1e99999999999",
      "1e-99999999999", "123456789012345678901234567890", "0.000000000000000000000000123456789012345678901234567",
  };
  char text[1200];
  unsigned i, k;
  for (i = 0; i < sizeof texts / sizeof texts[0]; i++) convert(texts[i]);

  /* Many digits: 1 followed by zeros and a late nonzero digit, on both
   * sides of the point; a long text of a halfway point with more digits. */
  for (k = 700; k < 830; k += 13) {
    memset(text, '0', k);
    text[0] = '1';
    text[k] = '1';
    text[k + 1] = 0;
    convert(text);
    text[1] = '.';
    convert(text);
    memmove(text + 2, text, k + 2);
    text[0] = '0';
    text[1] = '.';
    text[2] = '0';
    convert(text);
  }

  /* Random digits, lengths and exponents, over the whole range. */
  for (i = 0; i < 20000; i++) {
    unsigned length = 1 + next(i % 8 == 0 ? 40 : 19), at = 0, point = next(length + 1);
    if (next(4) == 0) text[at++] = '-';
    for (k = 0; k < length; k++) {
      if (k == point && next(2)) text[at++] = '.';
      text[at++] = (char)('0' + next(10));
    }
    sprintf(text + at, "e%d", (int)next(700) - 350 - (int)length);
    convert(text);
  }

  /* The shortest round-trip texts of random doubles and floats. */
  for (i = 0; i < 5000; i++) {
    double value;
    unsigned long long bits = next64() & 0x7fffffffffffffffull;
    memcpy(&value, &bits, sizeof value);
    if (value != value || value > DBL_MAX) continue;
    sprintf(text, "%.17g", value);
    convert(text);
    sprintf(text, "%.9g", (float)value);
    convert(text);
  }

  /* Halfway points between doubles, and texts just off them. */
  for (i = 0; i < 3000; i++) {
    unsigned long long odd = (next64() >> 11 | 1ull << 52) * 2 + 1;
    int e = (int)next(2100) - 1126;
    if (i % 3 == 0) e = (int)next(60) - 100;
    if (e < -1075) {
      /* a halfway point between subnormals */
      odd = (next64() >> (11 + next(52))) * 2 + 1;
      e = -1075;
    }
    halfway_text(text, odd, e, (int)(i % 3) - 1);
    convert(text);
  }

  /* Halfway points between normal floats. (Between subnormal floats the
   * host C library has been seen to round wrongly: see iso_float.c.) */
  for (i = 0; i < 2000; i++) {
    unsigned long long odd = (next64() >> 40 | 1ull << 23) * 2 + 1;
    int e = (int)next(280) - 150;
    halfway_text(text, odd, e, (int)(i % 3) - 1);
    convert(text);
  }
  printf("atof %.17g %.17g %.17g\n", atof(" -122.3959"), atof("0x10"), atof("1e-2"));
}

int main(void) {
  decimal_texts();
  return 0;
}
