#include <stdlib.h>
#include <string.h>

#include "greet.h"

/* The support library's strtol and strlen inside the DLL. */
int greet_sum(const char* digits) {
  int sum = 0;
  size_t i;
  char one[2] = {0, 0};
  for (i = 0; i < strlen(digits); ++i) {
    one[0] = digits[i];
    sum += (int)strtol(one, NULL, 10);
  }
  return sum;
}
