#include <stdio.h>
#include <own.h>

int main(void) {
  printf("%d\n", OWN_ANSWER);
  return 0;
}
