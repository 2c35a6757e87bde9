#include "_velk_stream.h"

long ftell(FILE* stream) {
  unsigned long long position = stream->position;
  if (stream->kind != _VELK_FILE) {
    errno = ESPIPE;
    return -1;
  }
  if (stream->pushed != EOF) {
    /* A byte given back at the start has no position in front of it. */
    if (position == 0) {
      errno = EINVAL;
      return -1;
    }
    position--;
  }
  if (position > (unsigned long)-1 / 2) {
    errno = EOVERFLOW;
    return -1;
  }
  return (long)position;
}
