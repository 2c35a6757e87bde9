/*
 * Calls greet_sum, imported through greet.h, and prints its result for "390".
 */
#include <stdio.h>

#include "greet.h"

int main(void) {
  printf("hello, dll: %d\n", greet_sum("390"));
  return 0;
}
