/*
 * The function form of getc, which leaves all the work to fgetc.
 */
#include <stdio.h>

int getc(FILE* stream) { return fgetc(stream); }
