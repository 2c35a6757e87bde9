/* A program that declares for itself a function the system lacks and calls it. */
#include <stdio.h>
int fileno(FILE* stream);
int main(void) {
  FILE* f = fopen("x", "r");
  return f ? fileno(f) : 0;
}
