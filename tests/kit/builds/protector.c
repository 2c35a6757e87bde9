/* A function with an array on the stack, built with a stack protector:
 * CASE_guarded stays within the array and returns; CASE_smashed writes
 * past it, which the check on return must catch before the function
 * returns through what it overwrote. */
#include <stdio.h>
#include <string.h>

/* The length comes from memory, so the compiler sees no overflow. */
static volatile size_t length;

static int fill(void) {
  char buffer[8];
  memset(buffer, 'x', length);
  return buffer[0];
}

int main(void) {
#ifdef CASE_smashed
  length = 64;
#else
  length = sizeof(char[8]);
#endif
  printf("filled: %c\n", fill());
  return 0;
}
