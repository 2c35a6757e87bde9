/*
 * Releases the image before the stream, which holds the pointer to it; a null stream counts as
 * closed.
 */
#include "stdio/stream.h"

extern "C" int fclose(FILE* stream) {
  if (stream == nullptr) return 0;
  velk::stdio::release_image(stream->image);
  free(stream);
  return 0;
}
