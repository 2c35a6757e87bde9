/*
 * Asks at_end afresh on each call instead of keeping a flag; a null stream gives 0.
 */
#include "stdio/stream.h"

extern "C" int feof(FILE* stream) { return stream != nullptr && velk::stdio::at_end(stream) ? 1 : 0; }
