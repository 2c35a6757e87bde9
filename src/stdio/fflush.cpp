#include "stdio/stream.h"

// Streams never write, so there is never anything to flush.
extern "C" int fflush(FILE*) { return 0; }
