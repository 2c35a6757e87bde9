#include "_velk_stream.h"

/* One byte of push-back, as ISO C guarantees; a second fails. */
int ungetc(int c, FILE* stream) {
  if (c == EOF || stream->pushed != EOF || stream->kind == _VELK_CONSOLE) return EOF;
  stream->pushed = (unsigned char)c;
  stream->at_end = 0;
  return (unsigned char)c;
}
