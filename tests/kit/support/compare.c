/* The support library's functions against a C library's: every result is
 * printed, and the output must be the same byte for byte when this program
 * is built with the host's C library (the reference) and with the kit.
 * Edge cases come from tables; the generated texts and strings from a
 * fixed-seed generator of the program's own, so every build sees the same. */
#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Runs six groups of calls in a fixed order, printing as it goes. Three of them, numbers, strings
   and sorting, draw their inputs from this one generator state, so a draw added or removed in one
   place changes every generated input after it. Results that libraries may give in different forms
   are reduced before they are printed: pointers become offsets, comparison results signs,
   character classes bits, and errno a name. */
static unsigned long state = 12345;

/* Returns 0 to n - 1; n must not be 0. The mask keeps 31 bits, so the sequence is the same whether
   unsigned long has 32 bits or 64. The shift drops the low bits, which repeat soonest in such a
   generator. The first step from 12345 gives 1406932606, so next(4) returns 5495830 % 4 = 2. */
static unsigned next(unsigned n) {
  state = (state * 1103515245ul + 12345ul) & 0x7ffffffful;
  return (unsigned)(state >> 8) % n;
}

/* The length is drawn from 0 to longest, so text needs longest + 1 bytes and may come out empty.
   The alphabet must not be empty, because next divides by its length. */
static void random_text(char* text, const char* alphabet, unsigned longest) {
  unsigned length = next(longest + 1), i;
  size_t letters = strlen(alphabet);
  for (i = 0; i < length; i++) text[i] = alphabet[next((unsigned)letters)];
  text[length] = 0;
}

static int sign(int n) { return n > 0 ? 1 : n < 0 ? -1 : 0; }

/* Addresses differ from build to build, but offsets do not; -1 stands for null. */
static long offset(const char* base, const void* found) { return found ? (long)((const char*)found - base) : -1; }

static const char* errno_name(void) {
  return errno == 0 ? "-" : errno == ERANGE ? "ERANGE" : errno == EINVAL ? "EINVAL" : "other";
}

/* The four strto functions over one text: value, where they stopped, errno. */
static void convert(const char* text, int base) {
  char* end;
  /* ISO C does not define the result for other bases, so 0 is printed in place of the offset,
     wherever end was left. */
  int valid = base == 0 || (base >= 2 && base <= 36);
  printf("[%s] %d:", text, base);
  errno = 0;
  end = NULL;
  printf(" l %ld", strtol(text, &end, base));
  /* A separate printf, because the arguments of one call have no fixed order: end and errno must
     be read after the conversion. The conversions do not clear errno on success, hence the reset
     before each. */
  printf(" %ld %s", valid ? offset(text, end) : 0, errno_name());
  errno = 0;
  printf(" ul %lu", strtoul(text, &end, base));
  printf(" %ld %s", valid ? offset(text, end) : 0, errno_name());
  errno = 0;
  printf(" ll %lld", strtoll(text, &end, base));
  printf(" %ld %s", valid ? offset(text, end) : 0, errno_name());
  errno = 0;
  printf(" ull %llu", strtoull(text, &end, base));
  printf(" %ld %s\n", valid ? offset(text, end) : 0, errno_name());
}

static void numbers(void) {
  static const char* const texts[] = {
      "", "   ", "0", "-0", "+", "-", "+-1", " \t\n\v\f\r42x", "007", "08", "0x", "0x1g", "-0x1F", "0X7fffffff",
      "z", "Zz", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296",
      "-4294967295", "-4294967296", "9223372036854775807", "9223372036854775808", "-9223372036854775808",
      "-9223372036854775809", "18446744073709551615", "18446744073709551616", "-18446744073709551615",
      "99999999999999999999999999x", "1010", "777", "+0x10", "\x80" "1",
  };
  /* The six valid bases come first: the generated texts index this table with next(6) and must not
     reach the last three. */
  static const int bases[] = {0, 2, 8, 10, 16, 36, 1, 37, -1};
  static const char digits[] = "0123456789abcxXzZ+- \t";
  char text[32];
  unsigned i, b;
  for (i = 0; i < sizeof texts / sizeof texts[0]; i++)
    for (b = 0; b < sizeof bases / sizeof bases[0]; b++) convert(texts[i], bases[b]);
  for (i = 0; i < 600; i++) {
    /* Mostly digits, so that many texts come near the bounds. */
    random_text(text, next(4) ? "0123456789" : digits, 24);
    if (next(3) == 0) text[0] = "+- 0"[next(4)];
    convert(text, bases[next(6)]);
  }
  for (i = 0; i < sizeof texts / sizeof texts[0] && i < 22; i++)
    printf("ato [%s] %d %ld\n", texts[i], atoi(texts[i]), atol(texts[i]));
  /* The negated maxima, not the minima, whose absolute values do not fit their types. */
  printf("atoll %lld abs %d %d labs %ld llabs %lld\n", atoll("-9223372036854775807"), abs(-INT_MAX), abs(7),
         labs(-LONG_MAX), llabs(-LLONG_MAX));
}

static void classes(void) {
  static int (*const tests[])(int) = {isalnum, isalpha, isblank, iscntrl, isdigit, isgraph,
                                      islower, isprint, ispunct, isspace, isupper, isxdigit};
  int c;
  unsigned t;
  /* EOF and the values of unsigned char are the only arguments ISO C allows these functions. */
  for (c = EOF; c <= UCHAR_MAX; c++) {
    unsigned mask = 0;
    /* Any nonzero result means yes, so each becomes one bit, in the order of the table. '7' sets
       bits 0, 4, 5, 7 and 11, which prints as 8b1. */
    for (t = 0; t < sizeof tests / sizeof tests[0]; t++) mask |= (tests[t](c) != 0) << t;
    printf("%d %03x %d %d\n", c, mask, toupper(c), tolower(c));
  }
}

static void strings(void) {
  /* So few letters make matches common. The byte 0x80 must sort after 'z', which shows whether
     strcmp compares bytes as unsigned. */
  static const char alphabet[] = "ab\x80z";
  char a[8], b[8], copy[12];
  const char* separators = " ,;";
  char line[] = ",,alpha, beta;;gamma ,";
  char* token;
  unsigned i, k;
  for (i = 0; i < 1500; i++) {
    random_text(a, alphabet, 6);
    random_text(b, alphabet, 3);
    /* With b empty, b[0] is the terminator: strrchr finds it, while memchr stops before it. For a
       = "ab" they print 2 and -1. */
    printf("[%s][%s] %d %d %ld %ld %ld %lu %lu %ld %ld", a, b, sign(strcmp(a, b)), sign(strcmp(b, a)),
           offset(a, strstr(a, b)), offset(a, strrchr(a, b[0])), offset(a, strpbrk(a, b)),
           (unsigned long)strspn(a, b), (unsigned long)strcspn(a, b), offset(a, memchr(a, b[0], strlen(a))),
           offset(a, strrchr(a, 0)));
    /* The '#' fill shows which bytes strncpy wrote: "ab" with a count of 4 prints ab00########. A
       short count leaves no terminator, so strcpy fills copy afresh before strcat. */
    memset(copy, '#', sizeof copy);
    strncpy(copy, a, next(10));
    for (k = 0; k < sizeof copy; k++) putchar(copy[k] ? copy[k] : '0');
    strcpy(copy, a);
    printf(" %s\n", strcat(copy, b));
  }
  /* strtok writes into line, which is therefore an array. Runs of separators give no empty tokens:
     alpha, beta and gamma are printed. */
  for (token = strtok(line, separators); token; token = strtok(NULL, separators)) printf("token [%s]\n", token);
  printf("token %d %d\n", strtok(NULL, separators) == NULL, strtok(copy + strlen(copy), " ") == NULL);
}

static int compare_ints(const void* a, const void* b) {
  int x = *(const int*)a, y = *(const int*)b;
  /* Unlike x - y, this cannot overflow. */
  return (x > y) - (x < y);
}

static int compare_records(const void* a, const void* b) { return strcmp(a, b); }

static void sorting(void) {
  int items[300], key;
  unsigned n, i, round;
  for (round = 0; round < 40; round++) {
    n = next(300);
    for (i = 0; i < n; i++) items[i] = (int)next(200) - 100;
    /* Values repeat here, but equal ints look alike, so the order in which qsort leaves them does
       not show. n may be 0. */
    qsort(items, n, sizeof items[0], compare_ints);
    for (i = 0; i < n; i++) printf("%d%c", items[i], i + 1 < n ? ' ' : '\n');
    /* Distinct keys, so that any implementation finds the same one. */
    for (i = 0; i < n; i++) items[i] = (int)(i * 3);
    /* Keys start below the first item and can reach n * 3, past the last; only multiples of 3 are
       found. -1 for a miss cannot be mistaken for an item. */
    for (key = -1; key < (int)n * 3 + 1; key += 1 + (int)next(4)) {
      int* found = bsearch(&key, items, n, sizeof items[0], compare_ints);
      printf("%d:%d ", key, found ? *found : -1);
    }
    printf("\n");
  }
  {
    /* Three-byte records, sorted by their bytes: no item is an int. */
    char records[200][3];
    /* Two letters at most and the terminator just fit a record. */
    for (i = 0; i < 200; i++) random_text(records[i], "abc", 2);
    qsort(records, 200, sizeof records[0], compare_records);
    for (i = 0; i < 200; i++) printf("%s%c", records[i], i + 1 < 200 ? ' ' : '\n');
  }
}

static void memory(void) {
  /* Sizes the compiler cannot see, whose product wraps around. */
  static volatile size_t hidden_four = 4;
  /* With a 32-bit size_t, large is 2^30 and large * 4 wraps to 0, so a calloc that multiplied
     unchecked would succeed. */
  size_t four = hidden_four, large = (size_t)-1 / four + 1;
  unsigned char* block = calloc(33, 3);
  unsigned i, zero = 1;
  for (i = 0; i < 99; i++) zero &= block[i] == 0;
  printf("calloc zeroed %u, too large %d %d\n", zero, calloc(large, four) == NULL, calloc(four, large) == NULL);
  free(block);
}

static void print_v(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
}

static void scanning(void) {
  static const char* const texts[] = {"", "  ", "12 abc", "-7x", "0x1fz", "abc", "  42  17 end", "9z"};
  unsigned i;
  for (i = 0; i < sizeof texts / sizeof texts[0]; i++) {
    /* The -1 values show which conversions stored nothing. */
    int n = -1, m = -1, used = -1;
    unsigned x = 0;
    char word[8] = "";
    int got = sscanf(texts[i], "%d %7s", &n, word);
    /* %n is not counted in the result: "0x1fz" gives 1, with x = 1f and used = 4. */
    int got2 = sscanf(texts[i], "%x%n", &x, &used);
    int got3 = sscanf(texts[i], " %d %d", &n, &m);
    printf("scan [%s] %d %d [%s] %d %x %d %d %d\n", texts[i], got, n, word, got2, x, used, got3, m);
  }
  print_v("vprintf %d %s %5.2f|%-4c|\n", -3, "text", 2.5, 'q');
  /* ISO C promises only a nonnegative result from puts. */
  printf("puts %d\n", puts("puts: the text and a line feed") >= 0);
  for (i = 0; i < 6; i++) {
    static const int numbers[] = {0, EDOM, ERANGE, EINVAL, EILSEQ, 999};
    printf("strerror %s\n", strerror(numbers[i]));
  }
}

int main(void) {
  numbers();
  classes();
  strings();
  sorting();
  memory();
  scanning();
  return 0;
}
