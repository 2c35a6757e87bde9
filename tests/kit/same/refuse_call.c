/* A program that calls a function of another C library, declared by hand. */
#include <stdio.h>
int isatty(int fd);
int main(void) { return isatty(0); }
