/* Ends as case.txt in the working folder says: "return N", "exit N",
 * "velk N" (_velk_exit), or a fault: "null", "divide", "illegal", "break". */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int total(volatile int* cell) {
  *cell = 4;
  return *cell;
}

static int quotient(int a, int b) { return a / b; }

int main(void) {
  char how[16];
  int value = 0;
  int* volatile nowhere = NULL;
  volatile int zero = 0;
  FILE* file = fopen("case.txt", "r");
  if (file == NULL || fscanf(file, "%15s %d", how, &value) < 1) return 99;
  fclose(file);
  printf("before\n");
  if (strcmp(how, "return") == 0) return value;
  if (strcmp(how, "exit") == 0) exit(value);
  if (strcmp(how, "velk") == 0) _velk_exit(value);
  if (strcmp(how, "null") == 0) return total(nowhere);
  if (strcmp(how, "divide") == 0) return quotient(7, zero);
  if (strcmp(how, "illegal") == 0) __builtin_trap();
  if (strcmp(how, "break") == 0) __asm__ volatile("int3");
  return 98;
}
