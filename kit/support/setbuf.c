/*
 * Maps a null buffer to unbuffered mode, any other to full buffering.
 */
#include <stdio.h>

void setbuf(FILE* stream, char* buffer) { (void)setvbuf(stream, buffer, buffer ? _IOFBF : _IONBF, BUFSIZ); }
