/* Every conversion, size and flag of C99's printf and scanf, through each
 * formatting function of the system: checked in the system's dialect, the
 * program builds without a warning, and prints the same on both builds. */
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

/* vprintf takes a va_list, so this variadic wrapper is needed to reach it with ordinary arguments. */
static int print_list(const char* format, ...) {
  va_list args;
  int length;
  va_start(args, format);
  length = vprintf(format, args);
  va_end(args);
  return length;
}

int main(void) {
  signed char hh = -5;
  short h = -300;
  long l = -70000L;
  long long ll = -5000000000LL;
  intmax_t j = INTMAX_MAX;
  size_t z = sizeof(long double);
  ptrdiff_t t = -2;
  long double ld = 2.5L;
  int written = 0;
  char text[64];
  char word[8];
  char set[8];
  char c;
  unsigned char uhh;
  unsigned short uh;
  unsigned long ul;
  unsigned long long ull;
  void* p;
  float f;
  double d;

  printf("%d %i %o %u %x %X %c %s %% %5.2f|%-6d|%+d|% d|%#x|%#o|%05d|%*d|%.*s\n", -1, 2, 8, 3u, 255u, 255u, 'a',
         "text", 3.14159, 7, 7, 7, 255u, 8u, 42, 4, 9, 2, "abc");
  /* %n stands before the line feed, so written leaves that byte out. */
  printf("%hhd %hd %ld %lld %jd %zu %td %hhu %hu %lu %llu %ju %zx %tx%n\n", hh, h, l, ll, j, z, t,
         (unsigned char)200, (unsigned short)60000, 4000000000UL, 18000000000000000000ULL, (uintmax_t)UINTMAX_MAX,
         z, (ptrdiff_t)31, &written);
  /* Each %n form stores the same count, 106 with the usual %a output, which still fits a signed
     char. The old values of hh to t are lost, and the calls below print the counts. */
  printf("%e %E %g %G %f %F %Lf %Le %Lg %a %A %lf %hhn%hn%ln%lln%jn%zn%tn\n", 1e10, 1e-10, 0.0001, 1e20, 1.5, 2.5,
         ld, ld, ld, 1.0, 0.5, 0.25, &hh, &h, &l, &ll, &j, (size_t*)&z, &t);
  printf("[%d]\n", written);
  snprintf(text, sizeof text, "%zu|%jd|%td|%hhd|%lld|%Lg", z, j, t, hh, ll, ld);
  puts(text);
  sprintf(text, "%zd %ju %tu", (ptrdiff_t)-1, (uintmax_t)1, (size_t)2);
  puts(text);
  fprintf(stdout, "%llx %jx %hhx\n", 255ULL, (uintmax_t)16, (unsigned char)17);
  print_list("%zu %td %jd\n", z, t, j);

  /* The result is 18, not 19, because %n assigns without being counted. %7s leaves the eighth byte
     of word for the terminating zero. */
  if (sscanf("-5 -300 -70000 -5000000000 7 12 -2 x word abc 250 65000 9 10 3.5 4.5 5.5 0x10",
             "%hhd %hd %ld %lld %jd %zu %td %c %7s %3[abc] %hhu %hu %lu %llu %f %lf %Lf %p%n", &hh, &h, &l, &ll, &j,
             &z, &t, &c, word, set, &uhh, &uh, &ul, &ull, &f, &d,
             &ld, &p, &written) != 18)
    return 1;
  /* p is printed only as a null test, since the text of %p varies between C libraries. */
  printf("%hhd %hd %ld %lld %jd %zu %td %c %s %s %u %u %lu %llu %g %g %Lg %d %d\n", hh, h, l, ll, j, z, t, c, word,
         set, uhh, uh, ul, ull, f, d, ld, written, p != NULL);
  /* Neither %*d nor %n counts, hence 3. All the results go to written, which ends as 7, the bytes
     taken. */
  if (sscanf("1 2 3 4", "%i %x %o %*d %n", &written, (unsigned*)&written, (unsigned*)&written, &written) != 3)
    return 1;
  return 0;
}
