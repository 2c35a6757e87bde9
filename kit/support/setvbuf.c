#include "_velk_stream.h"

/* The console takes each text as it is written and a file is read whole:
 * any buffering asked for is accepted and changes nothing. */
int setvbuf(FILE* stream, char* buffer, int mode, size_t size) {
  (void)stream;
  (void)buffer;
  (void)size;
  if (mode != _IOFBF && mode != _IOLBF && mode != _IONBF) {
    errno = EINVAL;
    return -1;
  }
  return 0;
}
