/*
 * Restores a saved position through fseek, which also drops a pushed-back byte.
 */
#include "_velk_stream.h"

int fsetpos(FILE* stream, const fpos_t* position) {
  /* Checked before the cast, since a position beyond the largest long would not survive it. */
  if (position->_velk_position > (unsigned long)-1 / 2) {
    errno = EINVAL;
    return -1;
  }
  return fseek(stream, (long)position->_velk_position, SEEK_SET);
}
