/* What the system cannot give, and the edges of what it can, as ISO C
 * allows them: no calendar clock, no command processor, no environment; the
 * heap's failures and its large blocks; dates to 2106; a subnormal float. */
#include <errno.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static int failures;

static void expect(int ok, const char* what) {
  if (!ok) {
    printf("FAIL %s\n", what);
    failures++;
  }
}

static jmp_buf back;

static int deep(int n, volatile int* local) {
  *local += n;
  if (n == 0) longjmp(back, *local);
  return n > 0 ? deep(n - 1, local) + 1 : 0;
}

int main(void) {
  static volatile size_t hidden_huge = (size_t)-1;
  time_t stored = 5;
  clock_t before = clock(), after;
  char* block;
  volatile int sum = 0;
  int jumped;
  char text[64];
  time_t late = 4294967294u;
  struct tm fields;

  expect(time(&stored) == (time_t)-1 && stored == (time_t)-1, "time gives and stores (time_t)-1");
  expect(time(NULL) == (time_t)-1, "time(NULL)");
  after = clock();
  expect(before >= 0 && after >= before && CLOCKS_PER_SEC == 1000, "clock counts up, in milliseconds");
  errno = 0;
  expect(system(NULL) == 0, "system(NULL): no command processor");
  expect(system("echo hello") == -1 && errno == ENOSYS, "system(command) fails with ENOSYS");
  expect(getenv("PATH") == NULL, "getenv: no environment");

  expect(malloc(hidden_huge) == NULL && malloc(hidden_huge - 8) == NULL, "malloc of too much is null");
  expect(calloc(hidden_huge / 2, 3) == NULL, "calloc whose product wraps is null");
  block = malloc(10);
  expect(block != NULL && realloc(block, hidden_huge) == NULL, "realloc of too much is null");
  strcpy(block, "kept");
  expect(strcmp(block, "kept") == 0, "a failed realloc keeps the block");
  expect(realloc(block, 0) == NULL, "realloc(p, 0) frees p and is null");
  block = realloc(NULL, 3);
  expect(block != NULL, "realloc(NULL, n) is malloc");
  free(block);

  {
    /* Large freed blocks serve later requests: each once, with room for
     * what was asked, and a block that grows keeps its bytes. */
    size_t i, lost = 0;
    char* big = malloc(100000);
    char *first, *second;
    for (i = 0; i < 100000; i++) big[i] = (char)(i % 251);
    big = realloc(big, 300000);
    for (i = 0; i < 100000; i++) lost += big[i] != (char)(i % 251);
    free(big);
    first = malloc(200000);
    second = malloc(200000);
    expect(first && second && first != second, "two requests, two blocks");
    memset(first, 1, 200000);
    memset(second, 2, 200000);
    for (i = 0; i < 200000; i++) lost += first[i] != 1;
    free(second);
    free(first);
    expect(lost == 0, "large blocks keep their bytes");
  }

  jumped = setjmp(back);
  if (jumped == 0) deep(10, &sum);
  expect(jumped == 55 && sum == 55, "longjmp from ten calls down");

  fields = *gmtime(&late);
  strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %A", &fields);
  expect(strcmp(text, "2106-02-07 06:28:14 Sunday") == 0, "gmtime near the end of time_t");
  fields.tm_sec += 1;
  expect(mktime(&fields) == (time_t)-1, "mktime past the end of time_t");
  fields.tm_year = 200;
  fields.tm_mon = 1;
  fields.tm_mday = 29; /* 2100 is not a leap year: 1 March */
  expect(mktime(&fields) != (time_t)-1 && fields.tm_mon == 2 && fields.tm_mday == 1, "mktime of 29 February 2100");
  expect(strcmp(ctime(&(time_t){0}), "Thu Jan  1 00:00:00 1970\n") == 0, "ctime of 0");

  {
    /* (m + 3/4) * 2^-149, between two subnormal floats: rounds up. A C library has
     * been seen to round it down. */
    float f = strtof("85575093674481427746468138086745454744169158578495217360153072107273124723147983416993156"
                     "424723565578460693359375e-151",
                     NULL);
    unsigned bits;
    memcpy(&bits, &f, sizeof bits);
    expect(bits == 0x005d2edbu, "strtof of a subnormal, three quarters above a float");
  }
  printf("facts: %d failures\n", failures);
  return failures != 0;
}
