#include "_velk_stream.h"

void rewind(FILE* stream) {
  (void)fseek(stream, 0, SEEK_SET);
  stream->failed = 0;
}
