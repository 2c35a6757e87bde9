/* A program that takes the address of a function the system lacks. */
#include <stddef.h>
#include <stdio.h>
int unlink(const char* path);
int main(void) {
  int (*drop)(const char*) = unlink;
  return drop != NULL;
}
