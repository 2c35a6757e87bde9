/*
 * Stores what ftell reports; when that is negative, *position stays untouched.
 */
#include "_velk_stream.h"

int fgetpos(FILE* stream, fpos_t* position) {
  long at = ftell(stream);
  if (at < 0) return -1;
  position->_velk_position = (unsigned long long)at;
  return 0;
}
