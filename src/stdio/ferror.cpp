/*
 * Reads the error field that fopen sets to 0; a null stream reports no error.
 */
#include "stdio/stream.h"

extern "C" int ferror(FILE* stream) { return stream == nullptr ? 0 : stream->error; }
