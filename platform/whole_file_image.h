// The part of whole-file loading that every binding of the system shares:
// reading a file to its end into one block no larger than the record's 32-bit
// `size` word allows, and making, emptying and freeing the record. Each
// binding supplies how a chunk is read from its own kind of file and may
// supply where the block lives (by default the C library's heap).
#pragma once

#include <cstdint>
#include <cstdlib>

#include "velkapi_services.h"

namespace velk_platform {

// The image's size must fit the record's 32-bit `size` word.
inline constexpr std::uint64_t kMaxImage = 0xFFFFFFFFu;
inline constexpr std::uint64_t kFirstChunk = 64 * 1024;
inline constexpr std::uint64_t kMaxChunk = 1u << 30;

// Blocks from the C library's heap. A memory policy gives a block of at
// least `size` bytes or null, grows one (keeping its bytes) or gives null and
// leaves it as it was, and releases one; it is told each block's capacity.
struct HeapMemory {
  static unsigned char* allocate(std::size_t size) { return static_cast<unsigned char*>(std::malloc(size)); }
  static unsigned char* grow(unsigned char* block, std::size_t /*capacity*/, std::size_t size) {
    return static_cast<unsigned char*>(std::realloc(block, size));
  }
  static void release(unsigned char* block, std::size_t /*capacity*/) { std::free(block); }
};

// The block's capacity is kept in the record's two system words, so the
// memory policy is told it at release.
inline void set_capacity(velkapi_cmemoryinfo* info, std::uint64_t capacity) {
  info->system_word0 = static_cast<std::uint32_t>(capacity);
  info->system_word1 = static_cast<std::uint32_t>(capacity >> 32);
}

inline std::size_t capacity_of(const velkapi_cmemoryinfo* info) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(info->system_word1) << 32) | info->system_word0);
}

// `read_chunk(into, want)` reads at most `want` bytes (never more than
// kMaxChunk) and returns how many, 0 at the end of the file, or a negative
// value on a read error. `size_hint` is the file's size where it is known, 0
// otherwise. Returns null on a read error, a failed allocation, or data that
// would pass kMaxImage; the image holds exactly the bytes that were read.
template <class Memory = HeapMemory, class ReadChunk>
velkapi_cmemoryinfo* load_image(std::uint64_t size_hint, ReadChunk read_chunk) {
  std::uint64_t capacity = size_hint > 0 ? size_hint + 1 : kFirstChunk;
  if (capacity > kMaxImage + 1) capacity = kMaxImage + 1;
  if (capacity > SIZE_MAX) return nullptr;
  auto* info = static_cast<velkapi_cmemoryinfo*>(std::malloc(sizeof(velkapi_cmemoryinfo)));
  unsigned char* block = info != nullptr ? Memory::allocate(static_cast<std::size_t>(capacity)) : nullptr;
  std::uint64_t used = 0;
  while (block != nullptr) {
    if (used == capacity) {
      if (capacity > kMaxImage) break;  // one byte past the limit was read
      std::uint64_t grown = capacity * 2;
      if (grown > kMaxImage + 1) grown = kMaxImage + 1;
      if (grown > SIZE_MAX) break;
      auto* larger =
          Memory::grow(block, static_cast<std::size_t>(capacity), static_cast<std::size_t>(grown));
      if (larger == nullptr) break;
      block = larger;
      capacity = grown;
    }
    std::uint64_t want = capacity - used;
    long long got = read_chunk(block + used, want > kMaxChunk ? kMaxChunk : want);
    if (got < 0) break;
    if (got == 0) {
      *info = velkapi_cmemoryinfo{0, 0, static_cast<std::uint32_t>(used), block};
      set_capacity(info, capacity);
      return info;
    }
    used += static_cast<std::uint64_t>(got);
  }
  if (block != nullptr) Memory::release(block, static_cast<std::size_t>(capacity));
  std::free(info);
  return nullptr;
}

template <class Memory = HeapMemory>
void dispose_image(velkapi_cmemoryinfo* info) {
  if (info == nullptr || info->data == nullptr) return;
  Memory::release(const_cast<unsigned char*>(info->data), capacity_of(info));
  info->data = nullptr;
}

inline void delete_image(velkapi_cmemoryinfo* info) { std::free(info); }

}  // namespace velk_platform
