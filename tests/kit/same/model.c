/* What a program sees of its machine: the data model, the macros that say
 * which system it is on, and the results of conversions and arithmetic that
 * overflow. The host twin must print exactly what the system's program
 * prints, so that a test passed on the twin holds on the system. */
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

struct after_char_double { char c; double d; };
struct after_char_long_long { char c; long long l; };

static void conversion(const char* name, const char* text) {
  long value;
  unsigned long unsigned_value;
  errno = 0;
  value = strtol(text, NULL, 10);
  printf("strtol(\"%s\") %ld%s\n", text, value, errno == ERANGE ? " ERANGE" : "");
  errno = 0;
  unsigned_value = strtoul(text, NULL, 10);
  printf("strtoul(\"%s\") %lu%s (%s)\n", text, unsigned_value, errno == ERANGE ? " ERANGE" : "", name);
}

int main(void) {
  /* volatile: computed at run time, in the arithmetic the program uses. */
  volatile double big = 1e308;
  volatile double third = 1.0 / 3.0;
  volatile unsigned long top = ULONG_MAX;
  volatile long long wide = 4294967296LL;
  long long scanned = 0;

  printf("char %u short %u int %u long %u long long %u pointer %u size_t %u\n", (unsigned)sizeof(char),
         (unsigned)sizeof(short), (unsigned)sizeof(int), (unsigned)sizeof(long), (unsigned)sizeof(long long),
         (unsigned)sizeof(void*), (unsigned)sizeof(size_t));
  printf("float %u double %u long double %u wchar_t %u\n", (unsigned)sizeof(float), (unsigned)sizeof(double),
         (unsigned)sizeof(long double), (unsigned)sizeof(wchar_t));
  printf("double after a char at %u, long long at %u\n", (unsigned)offsetof(struct after_char_double, d),
         (unsigned)offsetof(struct after_char_long_long, l));
  printf("LONG_MAX %ld SIZE_MAX %zu INTPTR_MAX %jd FLT_EVAL_METHOD %d\n", LONG_MAX, SIZE_MAX, (intmax_t)INTPTR_MAX,
         (int)FLT_EVAL_METHOD);

#ifdef __VELKSHIM__
  printf("__VELKSHIM__ %d\n", __VELKSHIM__);
#endif
  printf("macros:");
#if defined(_WIN32) || defined(WIN32) || defined(__WIN32__) || defined(__WINNT__)
  printf(" Windows");
#endif
#if defined(__MINGW32__) || defined(__MINGW64__) || defined(__MSVCRT__)
  printf(" MinGW");
#endif
#if defined(__linux__) || defined(__linux) || defined(linux) || defined(__gnu_linux__)
  printf(" Linux");
#endif
#if defined(__unix__) || defined(__unix) || defined(unix)
  printf(" Unix");
#endif
#if defined(__i386__) && defined(_ILP32)
  printf(" i386");
#endif
#if defined(__x86_64__)
  printf(" x86-64");
#endif
#if defined(__SSE2__)
  printf(" SSE2");
#endif
  printf("\n");

  conversion("past 32 bits", "99999999999");
  conversion("one past ULONG_MAX", "4294967296");
  conversion("below LONG_MIN", "-2147483649");
  printf("ULONG_MAX + 1 = %lu, (int)4294967296 = %d\n", top + 1, (int)wide);
  printf("1e308 * 10 / 10 = %g, 1/3 = %.20g\n", big * 10 / 10, third);
  if (sscanf("4294967297", "%lld", &scanned) == 1)
    printf("sscanf %%lld %lld, as unsigned long %lu\n", scanned, (unsigned long)scanned);
  return 0;
}
