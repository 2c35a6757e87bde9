/* The kit's ISO functions against a C library's, as compare.c does for the
 * older ones: every result is printed, and the output must be the same byte
 * for byte when this program is built with the host's C library (the
 * reference) and with the kit. Texts come from tables and from a fixed-seed
 * generator of the program's own, so every build sees the same. */
#define _POSIX_C_SOURCE 200809L /* strdup */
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

static void division(void) {
  static const long long pairs[][2] = {{7, 2}, {-7, 2}, {7, -2}, {-7, -2}, {0, 5}, {5, 7}, {-1, 1},
                                       {INT_MAX, -1}, {INT_MIN, 1}, {INT_MIN + 1, -1}, {123456789, 1000}};
  unsigned i;
  for (i = 0; i < sizeof pairs / sizeof pairs[0]; i++) {
    div_t d = div((int)pairs[i][0], (int)pairs[i][1]);
    ldiv_t l = ldiv((long)pairs[i][0], (long)pairs[i][1]);
    lldiv_t ll = lldiv(pairs[i][0] * 1000003, pairs[i][1]);
    printf("div %d %d ldiv %ld %ld lldiv %lld %lld\n", d.quot, d.rem, l.quot, l.rem, ll.quot, ll.rem);
  }
}

/* Blocks that grow and shrink keep their bytes; strdup's copy is the
 * program's to free; strchr finds the terminator. */
static void memory(void) {
  unsigned char* block = NULL;
  size_t size = 0, i;
  unsigned round, sum = 0;
  char* copy = strdup("copied text");
  for (round = 0; round < 300; round++) {
    size_t wanted = round % 7 == 6 ? size / 3 : size + 1 + next(round < 200 ? 64 : 5000);
    unsigned char* moved = realloc(block, wanted ? wanted : 1);
    if (!moved) break;
    for (i = 0; i < size && i < wanted; i++) sum += moved[i] != (unsigned char)(i * 7 + i / 251);
    for (i = size; i < wanted; i++) moved[i] = (unsigned char)(i * 7 + i / 251);
    block = moved;
    size = wanted ? wanted : 1;
    if (!wanted) block[0] = 0;
  }
  free(block);
  block = calloc(1000, 3);
  for (i = 0; i < 3000; i++) sum += block[i] != 0;
  free(block);
  free(NULL);
  printf("realloc %u bytes lost, last size %lu; strdup [%s] %d\n", sum, (unsigned long)size, copy,
         strchr(copy, 0) == copy + strlen(copy));
  printf("strchr %ld %ld %ld\n", (long)(strchr("abc", 0) - "abc"), (long)(strchr("abcb", 'b') - "abcb"),
         strchr("abc", 'z') == NULL ? -1L : 0L);
  free(copy);
}

static jmp_buf outer, inner;
static int depth;

static void dive(int level) {
  depth = level;
  if (level == 5) longjmp(inner, 0);
  if (level == 9) longjmp(outer, level * 11);
  if (level < 20) dive(level + 1);
}

static void jumps(void) {
  volatile int visits = 0;
  int value = setjmp(outer);
  visits++;
  if (value == 0) {
    int inner_value = setjmp(inner);
    printf("inner %d depth %d\n", inner_value, depth);
    if (inner_value == 0) dive(0);
    dive(6);
  }
  printf("outer %d visits %d depth %d\n", value, visits, depth);
}

static volatile sig_atomic_t caught[3];

/* Installed again first: ISO C lets raise reset a handler to SIG_DFL. */
static void on_signal(int number) {
  signal(number, on_signal);
  caught[number == SIGTERM ? 0 : number == SIGINT ? 1 : 2]++;
  if (number == SIGINT && caught[1] == 1) raise(SIGINT); /* a second one, now or once this returns */
}

static void signals(void) {
  void (*previous)(int) = signal(SIGTERM, on_signal);
  int results[6];
  results[0] = previous == SIG_DFL;
  results[1] = signal(SIGTERM, on_signal) == on_signal;
  results[2] = raise(SIGTERM);
  results[3] = raise(SIGTERM);
  signal(SIGINT, on_signal);
  results[4] = raise(SIGINT);
  signal(SIGFPE, SIG_IGN);
  results[5] = raise(SIGFPE);
  printf("signal %d %d %d %d %d %d caught %d %d %d\n", results[0], results[1], results[2], results[3], results[4],
         results[5], caught[0], caught[1], caught[2]);
  errno = 0;
  results[0] = signal(0, on_signal) == SIG_ERR;
  results[1] = errno == EINVAL;
  printf("signal(0) %d %d, signal(SIGINT, SIG_DFL) %d\n", results[0], results[1], signal(SIGINT, SIG_DFL) == on_signal);
}

static void locales(void) {
  struct lconv* c = localeconv();
  /* Each result on its own: the text may be overwritten by the next call. */
  printf("setlocale [%s]", setlocale(LC_ALL, "C"));
  printf(" [%s]", setlocale(LC_NUMERIC, ""));
  printf(" [%s]", setlocale(LC_ALL, NULL));
  printf(" %d\n", setlocale(LC_CTYPE, "no such locale") == NULL);
  printf("lconv [%s] [%s] [%s] [%s] %d %d %d\n", c->decimal_point, c->thousands_sep, c->grouping,
         c->currency_symbol, c->frac_digits == CHAR_MAX, c->p_sign_posn == CHAR_MAX, c->int_frac_digits == CHAR_MAX);
}

/* Times in UTC (the reference runs with TZ=UTC) up to 2038: the conversions both ways,
 * the normalisation of fields out of range, and every conversion of
 * strftime. */
static void times(void) {
  static const char format[] = "%a %A %b %B %c|%C %d %D %e %F %g %G %h %H %I %j %m %M %n %p %r %R %S %t %T %u %U "
                               "%V %w %W %x %X %y %Y %% %Ec %Od";
  char text[400];
  unsigned i;
  for (i = 0; i < 400; i++) {
    time_t t = i < 4 ? (time_t[]){0, 951782400, 2147483647, 1230768000}[i] : (time_t)(next64() >> 33);
    struct tm fields = *gmtime(&t), again, local = *localtime(&t);
    size_t length = strftime(text, sizeof text, format, &fields);
    again = fields;
    if (local.tm_year != fields.tm_year || local.tm_yday != fields.tm_yday || local.tm_hour != fields.tm_hour ||
        local.tm_min != fields.tm_min || local.tm_sec != fields.tm_sec || local.tm_isdst != 0)
      printf("localtime differs from gmtime in UTC\n");
    printf("%lu %d-%d-%d %d:%d:%d %d %d %d|%lu %s|%s", (unsigned long)t, fields.tm_year, fields.tm_mon,
           fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec, fields.tm_wday, fields.tm_yday,
           fields.tm_isdst, (unsigned long)length, text, asctime(&fields));
    /* A month, a day and seconds off their ranges. */
    again.tm_mon += (int)next(40) - 20;
    again.tm_mday += (int)next(100) - 50;
    again.tm_sec += (int)next(200000) - 100000;
    again.tm_isdst = 0;
    t = mktime(&again);
    /* A time_t here counts from 1970 to 2106, a 32-bit one of a C library
     * often from 1901 to 2038: only their common range is compared. */
    if (t == (time_t)-1 || difftime(t, 0) < 0 || difftime(t, 0) > 2147483647.0)
      printf(" mktime out of range\n");
    else
      printf(" mktime %lu %d-%d-%d %d:%d:%d %d %d\n", (unsigned long)t, again.tm_year, again.tm_mon, again.tm_mday,
             again.tm_hour, again.tm_min, again.tm_sec, again.tm_wday, again.tm_yday);
  }
  printf("strftime small %lu, difftime %.1f %.1f\n", (unsigned long)strftime(text, 5, "%Y-%m", gmtime(&(time_t){0})),
         difftime(10, 4), difftime(4, 10));
}

int main(void) {
  decimal_texts();
  division();
  memory();
  jumps();
  signals();
  locales();
  times();
  return 0;
}
