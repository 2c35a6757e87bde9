/*
 * Opens a file for reading by loading its data first and then building a stream that starts at
 * position 0.
 */
#include "stdio/stream.h"

extern "C" FILE* fopen(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr || !velk::stdio::mode_reads(mode)) return nullptr;
  velkapi_cmemoryinfo* image = velkapi_call_file_read_data(path, 0);
  if (image == nullptr) return nullptr;
  auto* stream = static_cast<FILE*>(malloc(sizeof(FILE)));
  // No stream owns the loaded image yet, so it must be released here or it would leak.
  if (stream == nullptr) {
    velk::stdio::release_image(image);
    return nullptr;
  }
  stream->path = path;
  stream->mode = mode;
  stream->image = image;
  stream->position = 0;
  stream->error = 0;
  return stream;
}
