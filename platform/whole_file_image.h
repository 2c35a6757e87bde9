// The part of whole-file loading that every binding of the system shares:
// reading a file to its end into one heap block no larger than the record's
// 32-bit `size` word allows, and making, emptying and freeing the record.
// Each binding supplies only how a chunk is read from its own kind of file.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "velkapi_services.h"

namespace velk_platform {

// The image's size must fit the record's 32-bit `size` word.
inline constexpr std::uint64_t kMaxImage = 0xFFFFFFFFu;
inline constexpr std::uint64_t kFirstChunk = 64 * 1024;
inline constexpr std::uint64_t kMaxChunk = 1u << 30;

// `read_chunk(into, want)` reads at most `want` bytes (never more than
// kMaxChunk) and returns how many, 0 at the end of the file, or a negative
// value on a read error. `size_hint` is the file's size where it is known, 0
// otherwise. Returns null on a read error, a failed allocation, or data that
// would pass kMaxImage; the image holds exactly the bytes that were read.
template <class ReadChunk>
velkapi_cmemoryinfo* load_image(std::uint64_t size_hint, ReadChunk read_chunk) {
  std::uint64_t capacity = size_hint > 0 ? size_hint + 1 : kFirstChunk;
  if (capacity > kMaxImage + 1) capacity = kMaxImage + 1;
  if (capacity > SIZE_MAX) return nullptr;
  auto* info = static_cast<velkapi_cmemoryinfo*>(std::malloc(sizeof(velkapi_cmemoryinfo)));
  auto* block = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(capacity)));
  std::uint64_t used = 0;
  while (info != nullptr && block != nullptr) {
    if (used == capacity) {
      if (capacity > kMaxImage) break;  // one byte past the limit was read
      std::uint64_t grown = capacity * 2;
      if (grown > kMaxImage + 1) grown = kMaxImage + 1;
      if (grown > SIZE_MAX) break;
      auto* larger = static_cast<unsigned char*>(std::realloc(block, static_cast<std::size_t>(grown)));
      if (larger == nullptr) break;
      block = larger;
      capacity = grown;
    }
    std::uint64_t want = capacity - used;
    long long got = read_chunk(block + used, want > kMaxChunk ? kMaxChunk : want);
    if (got < 0) break;
    if (got == 0) {
      *info = velkapi_cmemoryinfo{0, 0, static_cast<std::uint32_t>(used), block};
      return info;
    }
    used += static_cast<std::uint64_t>(got);
  }
  std::free(block);
  std::free(info);
  return nullptr;
}

inline void dispose_image(velkapi_cmemoryinfo* info) {
  if (info == nullptr) return;
  std::free(const_cast<unsigned char*>(info->data));
  info->data = nullptr;
}

inline void delete_image(velkapi_cmemoryinfo* info) { std::free(info); }

}  // namespace velk_platform
