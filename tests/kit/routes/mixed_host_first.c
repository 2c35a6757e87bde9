/* A host C library's header, then the system's: refused. */
#include <sys/types.h>
#include <stdio.h>

int main(void) { return puts("mixed") < 0; }
