/* assert follows NDEBUG at each inclusion of <assert.h>; a failed one prints
 * its condition, function, file and line, and ends the program with status 1
 * even when the exit hook that abort calls returns. perror writes on the
 * console too. */
#define NDEBUG
#include <assert.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

static int checked(int n) {
  assert(n < 0); /* compiled out */
  return n;
}

#undef NDEBUG
#include <assert.h>

static void hook(int status) { printf("assert: hook with %d returns\n", status); }

int main(void) {
  _velk_set_exit(hook);
  assert(checked(2) == 2);
  printf("assert: passed\n");
  errno = ERANGE;
  perror("assert: errno");
#line 100 "assert.c"
  assert(checked(3) < 3);
  printf("assert: not reached\n");
  return 0;
}
