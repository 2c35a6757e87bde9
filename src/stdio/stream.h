/*
 * Defines the stream record and its inline helpers: position is a byte offset into the image's
 * data, and reads start there.
 */
#pragma once

#include "system.h"
#include "velkshim.h"

// The stream record. The path and mode texts stay the caller's.
struct velkshim_stream {
  const char* path;
  const char* mode;
  velkapi_cmemoryinfo* image;
  velk::uint32_t position;
  int error;
};

namespace velk::stdio {

// Needs position <= size: the result is unsigned, so 10 - 12 would give 4294967294.
inline velk::uint32_t remaining(const FILE* stream) { return stream->image->size - stream->position; }
inline bool at_end(const FILE* stream) { return stream->position >= stream->image->size; }
inline const unsigned char* cursor(const FILE* stream) { return stream->image->data + stream->position; }
// Only the first character counts: "rb" reads, "" does not.
inline bool mode_reads(const char* mode) { return *mode == 'r'; }
inline bool opened_for_reading(const FILE* stream) { return mode_reads(stream->mode); }

inline void release_image(velkapi_cmemoryinfo* image) {
  velkapi_cmemoryinfo_dispose(image);
  velkapi_cmemoryinfo_delete(image);
}

}  // namespace velk::stdio
