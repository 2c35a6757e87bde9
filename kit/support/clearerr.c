/*
 * Resets both flags and leaves the position, buffer and pushed byte alone.
 */
#include "_velk_stream.h"

void clearerr(FILE* stream) { stream->at_end = stream->failed = 0; }
