#include <stdio.h>

int count_digits(const char* text);

int main(void) {
  printf("digits: %d\n", count_digits("a1b2c3"));
  return 0;
}
