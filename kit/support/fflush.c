#include "_velk_stream.h"

/* The console takes each text as it is written; a file is never written. */
int fflush(FILE* stream) {
  (void)stream;
  return 0;
}
