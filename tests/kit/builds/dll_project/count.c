#include <ctype.h>

/* The support library's isdigit inside the library, which must not be
 * exported beside the library's own name. */
int count_digits(const char* text) {
  int count = 0;
  for (; *text != 0; ++text) count += isdigit((unsigned char)*text) != 0;
  return count;
}
