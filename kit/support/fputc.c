/*
 * Sends one byte through _velk_io_write; the unsigned char result keeps a written 0xFF (255)
 * distinct from EOF.
 */
#include "_velk_stream.h"

int fputc(int c, FILE* stream) {
  char byte = (char)c;
  return _velk_io_write(stream, &byte, 1) == EOF ? EOF : (unsigned char)c;
}
