#include <assert.h>
#include <stdio.h>
#include <stdlib.h>

/* abort may return when an exit hook returns; a failed assertion still ends
 * the program, through the system's exit. */
void _velk_assert_fail(const char* condition, const char* file, int line, const char* function) {
  printf("Assertion failed: %s, function %s, file %s, line %d.\n", condition, function, file, line);
  abort();
  exit(EXIT_FAILURE);
}
