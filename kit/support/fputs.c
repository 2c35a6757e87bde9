/*
 * Writes the text without its terminating zero and adds no line feed.
 */
#include <string.h>

#include "_velk_stream.h"

int fputs(const char* text, FILE* stream) { return _velk_io_write(stream, text, strlen(text)) == EOF ? EOF : 0; }
