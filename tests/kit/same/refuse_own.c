/* A program that declares for itself a function the system lacks and calls it. */
#include <stdio.h>
long ftell(FILE* stream);
int main(void) {
  FILE* f = fopen("x", "r");
  return f ? (int)ftell(f) : 0;
}
