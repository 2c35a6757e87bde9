/*
 * Prints one fixed line and returns 0 as its status.
 */
#include <stdio.h>

int main(void) {
  printf("hello from the system\n");
  return 0;
}
