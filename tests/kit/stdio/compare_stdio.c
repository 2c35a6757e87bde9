/* ISO C's <stdio.h> of the kit against a C library's: every result is
 * printed, and the output must be the same byte for byte when this program
 * is built with the host's C library (the reference, run with stdin at its
 * end) and with the kit. It reads lines.txt and numbers.txt beside it. */
#include <errno.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

static void show(const char* text, size_t length) {
  size_t i;
  putchar('[');
  for (i = 0; i < length; i++) {
    unsigned char c = (unsigned char)text[i];
    if (c >= 32 && c < 127 && c != '\\')
      putchar(c);
    else
      printf("\\x%02x", c);
  }
  putchar(']');
}

static FILE* open_or_say(const char* path) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) printf("cannot open %s\n", path);
  return file;
}

/* Lines in buffers of every size that matters: one byte (only the zero),
 * shorter and longer than the lines; the position after each; fgets through
 * a pointer, as a reader handed the function does. */
static void lines(void) {
  static const int sizes[] = {1, 2, 3, 7, 16, 4096};
  char* (*get)(char*, int, FILE*) = fgets;
  unsigned s;
  for (s = 0; s < sizeof sizes / sizeof sizes[0]; s++) {
    char line[4096];
    int count = 0;
    FILE* file = open_or_say("lines.txt");
    if (file == NULL) return;
    printf("fgets %d:", sizes[s]);
    while (count < 200 && get(line, sizes[s], file) != NULL) {
      /* The zero byte of the third line: the length is where the next
       * line begins, not strlen. */
      long at = ftell(file);
      show(line, strlen(line));
      printf("%ld ", at);
      count++;
    }
    printf("| %d lines, feof %d ferror %d, again %s\n", count, feof(file) != 0, ferror(file) != 0,
           fgets(line, sizeof line, file) == NULL ? "null" : "text");
    fclose(file);
  }
}

/* Each call's result in turn, named by its text. */
#define P(call) printf("%s=%ld ", #call, (long)(call))
#define END_LINE() putchar('\n')

static void bytes_and_positions(void) {
  FILE* file = open_or_say("lines.txt");
  char buffer[64];
  fpos_t mark;
  long size;
  int c, n = 0;
  if (file == NULL) return;
  /* The file-size idiom. */
  P(fseek(file, 0, SEEK_END));
  P(size = ftell(file));
  rewind(file);
  P(ftell(file));
  END_LINE();
  while ((c = getc(file)) != EOF) n += c == '\n';
  P(n);
  P(ftell(file));
  P(feof(file) != 0);
  END_LINE();
  P(fseek(file, 3, SEEK_SET));
  P(ftell(file));
  P(feof(file) != 0);
  P(getc(file));
  P(ungetc('Q', file));
  P(ftell(file));
  P(getc(file));
  P(ftell(file));
  P(ungetc(EOF, file));
  END_LINE();
  P(ungetc('W', file));
  P(fgets(buffer, sizeof buffer, file) == buffer);
  show(buffer, strlen(buffer));
  P(ftell(file));
  P(ungetc('E', file));
  P(fseek(file, 0, SEEK_CUR));
  P(ftell(file));
  P(getc(file));
  END_LINE();
  P(fgetpos(file, &mark));
  P(ftell(file));
  P(fseek(file, 5, SEEK_CUR));
  P(ftell(file));
  P(fseek(file, -4, SEEK_END));
  P(ftell(file));
  P(getc(file));
  P(fsetpos(file, &mark));
  P(ftell(file));
  P(getc(file));
  END_LINE();
  errno = 0;
  P(fseek(file, -1, SEEK_SET));
  P(errno == EINVAL);
  P(ftell(file));
  P(fseek(file, 0, 7) != 0);
  P(fseek(file, size + 10, SEEK_SET));
  P(ftell(file));
  P(getc(file));
  P(feof(file) != 0);
  P(fseek(file, -12, SEEK_CUR));
  P(ftell(file));
  P(feof(file) != 0);
  P(getc(file));
  END_LINE();
  rewind(file);
  /* Whole items and a partial last one. */
  P(fread(buffer, 5, 3, file));
  P(ftell(file));
  P(fseek(file, -7, SEEK_END));
  P(fread(buffer, 5, 3, file));
  P(ftell(file));
  P(feof(file) != 0);
  clearerr(file);
  P(feof(file) != 0);
  END_LINE();
  P(fputc('x', file));
  P(ferror(file) != 0);
  clearerr(file);
  P(ferror(file) != 0);
  END_LINE();
  fclose(file);
}

/* fscanf moves the stream exactly as far as the scan took; other reads go
 * on from there. */
static void scanning_streams(void) {
  FILE* file = open_or_say("numbers.txt");
  int a = 0, b = 0;
  unsigned x = 0;
  double d[4] = {0, 0, 0, 0};
  char word[8] = "", rest[32] = "", c = 0;
  if (file == NULL) return;
  P(fscanf(file, "%d %d %x", &a, &b, &x));
  printf("%d %d %u ", a, b, x);
  P(ftell(file));
  END_LINE();
  P(fscanf(file, "%lf %lf %lf %lf", &d[0], &d[1], &d[2], &d[3]));
  printf("%g %g %g %g ", d[0], d[1], d[2], d[3]);
  P(ftell(file));
  END_LINE();
  P(fscanf(file, "%7s%c", word, &c));
  printf("%s %d ", word, c);
  P(ftell(file));
  P(getc(file));
  END_LINE();
  P(fgets(rest, sizeof rest, file) == rest);
  show(rest, strlen(rest));
  P(fscanf(file, "%d %d", &a, &b));
  printf("%d ", a);
  P(ftell(file));
  P(getc(file));
  END_LINE();
  P(fscanf(file, "%*s %d", &a));
  printf("%d ", a);
  P(ftell(file));
  P(feof(file) != 0);
  P(fscanf(file, "%d", &a));
  P(feof(file) != 0);
  P(ftell(file));
  END_LINE();
  /* Item by item, the position after each. */
  rewind(file);
  while (fscanf(file, "%d", &a) == 1) printf("%d@%ld ", a, ftell(file));
  P(ftell(file));
  END_LINE();
  fclose(file);
}

/* Thousands of numbers, a word and a line longer than any window or buffer
 * of a read. */
static void long_file(void) {
  static char word[1000], line[4096];
  FILE* file = fopen("long.txt", "r");
  long sum = 0;
  int value, count = 0, got;
  double d = 0;
  if (file == NULL) {
    printf("cannot open long.txt\n");
    return;
  }
  while ((got = fscanf(file, "%d", &value)) == 1) {
    sum += value;
    if (++count % 250 == 0) printf("%d@%ld ", value, ftell(file));
  }
  printf("\n%d numbers, sum %ld, then %d at %ld\n", count, sum, got, ftell(file));
  P(fscanf(file, "%999s %lf", word, &d));
  printf("%u %g ", (unsigned)strlen(word), d);
  P(ftell(file));
  P(getc(file));
  END_LINE();
  while (fgets(line, sizeof line, file) != NULL) printf("%u@%ld ", (unsigned)strlen(line), ftell(file));
  P(feof(file) != 0);
  END_LINE();
  /* Reads larger than a buffer, after a small one. */
  rewind(file);
  P(fread(word, 1, 100, file));
  P(fread(line, 1, 3000, file));
  P(fread(line, 4, 1000, file));
  P(ftell(file));
  P(getc(file));
  P(fseek(file, 9000, SEEK_SET));
  P(fread(line, 1, sizeof line, file));
  P(ftell(file));
  P(memcmp(line, word, 10) != 0);
  END_LINE();
  P(fseek(file, -20, SEEK_END));
  P(ftell(file));
  P(fgets(line, sizeof line, file) == line);
  show(line, strlen(line));
  END_LINE();
  fclose(file);
}

/* The file-size idiom over files around the size of one read. */
static void sizes(void) {
  static const char* const names[] = {"size0.txt", "size8191.txt", "size8192.txt", "size8193.txt", "long.txt"};
  unsigned i;
  for (i = 0; i < sizeof names / sizeof names[0]; i++) {
    FILE* file = fopen(names[i], "rb");
    if (file == NULL) continue;
    P(getc(file));
    P(fseek(file, 0, SEEK_END));
    P(ftell(file));
    rewind(file);
    P(getc(file));
    P(fseek(file, -1, SEEK_END));
    P(getc(file));
    P(getc(file));
    END_LINE();
    fclose(file);
  }
}

static void standard_input(void) {
  char line[8] = "keep";
  int n = -1;
  P(getchar());
  P(getc(stdin));
  P(fgets(line, sizeof line, stdin) == NULL);
  printf("[%s] ", line);
  P(scanf("%d", &n));
  P(feof(stdin) != 0);
  P(fread(line, 1, sizeof line, stdin));
  END_LINE();
}

/* vscanf on stdin, vfscanf on a file, else vsscanf on the text. */
static int scan_v(FILE* file, const char* text, const char* format, ...) {
  va_list args;
  int got;
  va_start(args, format);
  if (file == stdin)
    got = vscanf(format, args);
  else if (file != NULL)
    got = vfscanf(file, format, args);
  else
    got = vsscanf(text, format, args);
  va_end(args);
  return got;
}

/* The scanners that take a va_list, and fgetc before a scan of the rest. */
static void va_list_scanners(void) {
  FILE* file = open_or_say("numbers.txt");
  int a = -1, b = -1;
  P(scan_v(NULL, " 12 -7", "%d %d", &a, &b));
  printf("%d %d ", a, b);
  P(scan_v(stdin, NULL, "%d", &a));
  if (file != NULL) {
    P(fgetc(file));
    P(scan_v(file, NULL, "%d", &a));
    printf("%d@%ld ", a, ftell(file));
    fclose(file);
  }
  END_LINE();
}

static int print_v(FILE* stream, const char* format, ...) {
  va_list args;
  int length;
  va_start(args, format);
  length = vfprintf(stream, format, args);
  va_end(args);
  return length;
}

static int format_v(char* buffer, size_t size, const char* format, ...) {
  va_list args;
  int length;
  va_start(args, format);
  length = vsnprintf(buffer, size, format, args);
  va_end(args);
  return length;
}

#define FORMAT(format, ...)                                        \
  do {                                                             \
    char out[400];                                                 \
    int length = snprintf(out, sizeof out, format, __VA_ARGS__);   \
    printf("%-12s %3d ", format, length);                          \
    show(out, length < 0 ? 0 : strlen(out));                       \
    putchar('\n');                                                 \
  } while (0)

/* Each C99 conversion with its flags, widths, precisions and sizes. */
static void formatting(void) {
  char small[8];
  int n = -1, size;
  signed char hn = 0;
  long long lln = 0;
  FORMAT("%d|%i|%5d", 42, -42, 7);
  FORMAT("%-5d|%05d|%+d|% d", 7, -7, 7, 7);
  FORMAT("%.3d|%.0d|%*d|%-*d", 7, 0, 4, 1, -4, 2);
  FORMAT("%hhd|%hd|%hhu|%hu", 300, 70000, -1, -1);
  FORMAT("%ld|%lld|%lu", -123456789L, -9223372036854775807LL - 1, 4294967295UL);
  FORMAT("%jd|%zu|%td|%ju", (intmax_t)-5, (size_t)123, (ptrdiff_t)-9, (uintmax_t)18446744073709551615ULL);
  FORMAT("%o|%#o|%x|%#X|%#x", 8u, 8u, 255u, 255u, 0u);
  FORMAT("%llx|%.10llo", 0xfedcba9876543210ULL, 8ULL);
  FORMAT("%f|%.2f|%10.3f|%-10.1f|", 3.14159, -2.675, 1e10, 0.05);
  FORMAT("%e|%.0e|%E|%+.3e", 12345.678, 5e-300, 1e300, -0.0);
  FORMAT("%g|%g|%G|%#g|%.10g", 0.0001, 1e-5, 1e20, 1.0, 1.0 / 3);
  FORMAT("%F|%f|%e", 1.0 / 0.0, -1.0 / 0.0, 1e308 * 10);
  FORMAT("%.0f|%.1f|%.20f", 0.5, 0.25, 0.1);
  FORMAT("%f", 1e308);
  FORMAT("%Lf|%.3Le|%Lg", (long double)1.5, (long double)12345.6789, (long double)1e-10);
  FORMAT("%a|%.2a|%A", 1.0, 1.0 / 3, 0.5);
  FORMAT("%c|%3c|%-3c|", 'a', 'b', 'c');
  FORMAT("%s|%.2s|%6s|%-6s|%.*s", "text", "text", "ab", "ab", 3, "abcdef");
  FORMAT("%%|%c", 'x');
  FORMAT("%s", "");
  FORMAT("%lc|%ls", (__WINT_TYPE__)'w', L"wide");
  /* Flags the compiler warns of together, from a table it does not read. */
  {
    static const char* const formats[] = {"%08.3d", "%-08d", "% +d", "%#08x", "%+.0d", "%#.0o", "%x",
                                          "%+u",    "%-+5d", "%#5o", "%#-8X", "% 05d", "%.0x",  "%#.3o"};
    static const int values[] = {0, 42, -42, 255};
    unsigned f, v;
    for (f = 0; f < sizeof formats / sizeof formats[0]; f++) {
      printf("%-7s", formats[f]);
      for (v = 0; v < sizeof values / sizeof values[0]; v++) {
        char out[32];
        int length = snprintf(out, sizeof out, formats[f], values[v]);
        printf(" %d", length);
        show(out, strlen(out));
      }
      putchar('\n');
    }
  }
  /* %n with every size, counting what the call wrote so far. */
  printf("%%n: %d", snprintf(small, sizeof small, "abc%nde%hhnfghij%lln", &n, &hn, &lln));
  printf(" %d %d %lld [%s]\n", n, hn, lln, small);
  /* Truncation: the text's whole length, and as much as fits. */
  for (size = 0; size <= 8; size++) {
    memset(small, '#', sizeof small);
    n = snprintf(size == 0 ? NULL : small, (size_t)size, "%s-%d", "abcd", 123);
    printf("size %d: %d ", size, n);
    show(small, size == 0 ? 0 : sizeof small);
    putchar('\n');
  }
  printf("vsnprintf(NULL, 0) %d\n", format_v(NULL, 0, "%d %s %.3f", 123456, "seven", 2.5));
  {
    char wide[5000];
    n = snprintf(wide, 6, "%-1000d|%.*f", 5, 600, 1.0);
    printf("long conversions %d [%s]\n", n, wide);
    n = snprintf(wide, sizeof wide, "%.300f", 1e300);
    printf("%%.300f of 1e300: %d %.40s...%s\n", n, wide, wide + n - 10);
  }
  printf("sprintf %d [%s]\n", sprintf(small, "%03d|%c", 5, 'z'), small);
}

#define SCAN(text, format, ...)                                         \
  do {                                                                  \
    int got_ = sscanf(text, format, __VA_ARGS__);                       \
    printf("%-14s %-16s %2d ", format, "[" text "]", got_);            \
  } while (0)

/* Each C99 conversion of the scanners: what is assigned, what is taken. */
static void scanning_texts(void) {
  int i = -1, j = -1, n = -1;
  unsigned u = 0;
  signed char hh = 0;
  short h = 0;
  long l = 0;
  long long ll = 0;
  intmax_t im = 0;
  size_t z = 0;
  ptrdiff_t t = 0;
  float f = 0;
  double d = 0;
  long double ld = 0;
  char s[16] = "", c5[6] = "";
  SCAN("42 17", "%d %d%n", &i, &j, &n);
  printf("%d %d %d\n", i, j, n);
  SCAN("0x1A 012 9", "%i %i %i", &i, &j, &n);
  printf("%d %d %d\n", i, j, n);
  SCAN("777 ff FF", "%o %x %X", &u, &i, &j);
  printf("%u %d %d\n", u, i, j);
  SCAN("-129 70000 -1", "%hhd %hd %u", &hh, &h, &u);
  printf("%d %d %u\n", hh, h, u);
  SCAN("123456789012 -5", "%lld %ld", &ll, &l);
  printf("%lld %ld\n", ll, l);
  SCAN("-77 88 -99", "%jd %zu %td", &im, &z, &t);
  printf("%jd %lu %ld\n", im, (unsigned long)z, (long)t);
  SCAN("0x1p3s", "%as", &f);
  printf("%g\n", f);
  SCAN("1.5e3 -0.25", "%f %lf", &f, &d);
  printf("%g %g\n", f, d);
  SCAN("2.5 3e2 4 5", "%e %lg %E %Lf", &f, &d, &f, &ld);
  printf("%g %g %Lg\n", f, d, ld);
  SCAN("0x1.8p1 inf nan", "%la %A %lg", &d, &f, &d);
  printf("%g %g\n", f, d != d ? 0.0 : 1.0);
  SCAN("  word, next", "%15s", s);
  printf("%s\n", s);
  SCAN("abcdefgh", "%5c", c5);
  printf("%.5s\n", c5);
  SCAN("abc123def", "%[a-z]%d%n", s, &i, &n);
  printf("%s %d %d\n", s, i, n);
  SCAN("x,y]z", "%[^,],%[]yx]", s, c5);
  printf("%s %s\n", s, c5);
  SCAN("50% 3", "%d%% %d", &i, &j);
  printf("%d %d\n", i, j);
  SCAN("12 abc", "%*d %3s", s);
  printf("%s\n", s);
  i = j = -1;
  SCAN("", "%d", &i);
  printf("%d\n", i);
  SCAN("   ", " %d", &i);
  printf("%d\n", i);
  SCAN("abc", "%d", &i);
  printf("%d\n", i);
  SCAN("7 x", "%d %d", &i, &j);
  printf("%d %d\n", i, j);
  SCAN("7", "%d %d", &i, &j);
  printf("%d\n", i);
  SCAN("-", "%d", &i);
  printf("\n");
  SCAN("key=value", "key=%15s", s);
  printf("%s\n", s);
  SCAN("kez=value", "key=%15s", s);
  printf("\n");
  SCAN("x", "%c%n", s, &n);
  printf("%c %d\n", s[0], n);
}

int main(void) {
  lines();
  bytes_and_positions();
  scanning_streams();
  long_file();
  sizes();
  standard_input();
  va_list_scanners();
  formatting();
  scanning_texts();
  P(putchar('A'));
  P(fputc(0x142, stdout));
  P(putc('C', stdout));
  P(fputs("D", stdout) >= 0);
  P(puts("E") >= 0);
  P(fwrite("FG", 1, 2, stdout));
  P(print_v(stdout, "%s%d", "H", 1));
  END_LINE();
  return 0;
}
