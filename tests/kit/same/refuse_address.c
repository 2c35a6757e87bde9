/* A program that takes the address of a function the system lacks. */
#include <stddef.h>
#include <stdio.h>
void* realloc(void* block, size_t size);
int main(void) {
  void* (*grow)(void*, size_t) = realloc;
  return grow != NULL;
}
