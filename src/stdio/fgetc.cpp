/*
 * Takes one byte at the stream's position and steps past it; at the end the position stays put.
 */
#include "stdio/stream.h"

extern "C" int fgetc(FILE* stream) {
  if (stream == nullptr || velk::stdio::at_end(stream)) return EOF;
  int byte = *velk::stdio::cursor(stream);
  ++stream->position;
  return byte;
}
