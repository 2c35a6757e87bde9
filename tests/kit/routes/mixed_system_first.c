/* The system's header, then a host C library's: refused. */
#include <stdio.h>
#include <sys/types.h>

int main(void) { return puts("mixed") < 0; }
