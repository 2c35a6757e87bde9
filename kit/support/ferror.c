/*
 * Reports the stored failure flag, set for instance by fgetc on the console; asking does not clear
 * it.
 */
#include "_velk_stream.h"

int ferror(FILE* stream) { return stream->failed; }
