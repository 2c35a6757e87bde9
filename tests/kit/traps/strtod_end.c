/* The module's strtod (velkshim.h first) with an end pointer: the build must
 * warn at each such call, and at none of the calls with a null constant. */
#include <velkshim.h>
#include <stdio.h>
#include <stdlib.h>

static char* last_end;

int main(void) {
  char* end = NULL;
  double sum = strtod("1.5", NULL) + strtod("2", 0);
  sum += strtod("3x", &end);      /* warned */
  sum += strtod("4y", &last_end); /* warned */
  printf("%g %d %d\n", sum, end == NULL, last_end == NULL);
  return 0;
}
