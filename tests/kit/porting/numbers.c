/* Numbers from text and random numbers, the same here and under ISO C.
 *
 * - Split the fields first (strchr for the separator), then convert each
 *   field on its own: that reads the same under ISO C's strtod, which skips
 *   blanks, takes a sign and writes *end, and in a unit that includes
 *   velkshim.h first, whose strtod never writes its end pointer and takes
 *   neither blanks nor a '+'.
 * - RAND_MAX is 65535. After srand(s) the draws are s*17, s*17*17, ... modulo
 *   65536: seed 0 (or any multiple of 65536) gives only zeros, an even seed
 *   only even numbers, and the low bits of every draw repeat. Seed with an
 *   odd number and take a range from the high bits. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The next comma-separated field of *cursor as a number; moves past it. */
static double next_field(const char** cursor) {
  const char* start = *cursor;
  const char* comma = strchr(start, ',');
  *cursor = comma != NULL ? comma + 1 : start + strlen(start);
  return atof(start);
}

/* A draw from 0 to n - 1 taken from the high bits of rand(). */
static int draw_below(int n) { return rand() / (RAND_MAX / n + 1); }

int main(void) {
  const char* cursor = "12.5,-3,7e1,.25,1e-2";
  int i;
  while (*cursor != '\0') printf("field %.4f\n", next_field(&cursor));

  srand(1);
  printf("draws after srand(1):");
  for (i = 0; i < 4; i++) printf(" %d", rand());
  printf("\nRAND_MAX %d\n", RAND_MAX);

  srand(12345u | 1u);
  printf("dice:");
  for (i = 0; i < 8; i++) printf(" %d", draw_below(6) + 1);
  printf("\n");
  return 0;
}
