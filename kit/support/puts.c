#include <stdio.h>

int puts(const char* text) { return printf("%s\n", text) < 0 ? EOF : 0; }
