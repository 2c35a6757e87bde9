/*
 * Reports the flag a read sets on finding no more bytes; having read the last byte does not set
 * it.
 */
#include "_velk_stream.h"

int feof(FILE* stream) { return stream->at_end; }
