// Byte searches sixteen bytes at a time in SSE2 registers. Where the end of
// the bytes is not known, every load is one aligned 16-byte block, which never
// crosses a page, so a search may read the whole block that holds its last
// byte of interest, bytes past the text included; those bytes are masked off
// and never change a result. The address checker would report them, so these
// searches are built without its instrumentation.
#pragma once

#include "system.h"

#ifndef __SSE2__
#error "the block searches need SSE2"
#endif

namespace velk::blocks {

typedef char Block __attribute__((vector_size(16), aligned(16), __may_alias__));
typedef unsigned char Bytes __attribute__((vector_size(16)));

constexpr velk::uintptr_t kSize = 16;

// Bit i of a mask stands for byte i of a block.
using Mask = velk::uint32_t;

inline Mask mask_of(Block flags) { return static_cast<Mask>(__builtin_ia32_pmovmskb128(flags)); }

inline Mask equal(Block block, char c) { return mask_of(reinterpret_cast<Block>(block == c)); }

inline Mask equal_either(Block block, char a, char b) {
  return mask_of(reinterpret_cast<Block>((block == a) | (block == b)));
}

// Whether `block` holds a zero byte or `c`: the smaller of a byte and its
// difference from `c` is zero exactly then.
inline Block zero_or_flags(Block block, char c) {
  const Bytes bytes = reinterpret_cast<Bytes>(block);
  const Bytes other = bytes ^ static_cast<unsigned char>(c);
  const Bytes smaller = other < bytes ? other : bytes;
  return reinterpret_cast<Block>(smaller == 0);
}

inline bool zero_or(Block block, char c) { return mask_of(zero_or_flags(block, c)) != 0; }

// The same test read out through the sign bits of the four 32-bit lanes
// (movmskps). Some processors run that read-out beside pmovmskb, so a loop
// alternating the two tests more blocks per cycle.
inline bool zero_or_by_lanes(Block block, char c) {
  typedef int Lanes __attribute__((vector_size(16)));
  typedef float Floats __attribute__((vector_size(16)));
  const Lanes clear = reinterpret_cast<Lanes>(zero_or_flags(block, c)) == 0;
  return __builtin_ia32_movmskps(reinterpret_cast<Floats>(clear)) != 0xF;
}

inline const Block* block_of(const void* at) {
  return reinterpret_cast<const Block*>(reinterpret_cast<velk::uintptr_t>(at) & ~(kSize - 1));
}

// The bits of the bytes at or after `at` in its own block.
inline Mask from(const void* at) { return ~Mask{0} << (reinterpret_cast<velk::uintptr_t>(at) % kSize); }

inline const char* at_bit(const Block* block, Mask mask) {
  return reinterpret_cast<const char*>(block) + __builtin_ctz(mask);
}

// The first byte at or after `from_byte` that is `a` or `b`, looked for in the
// `length` bytes there, or null.
__attribute__((no_sanitize_address)) inline const char* either(const char* from_byte, velk::size_t length, char a,
                                                               char b) {
  if (length == 0) return nullptr;
  // A length that runs past the end of the address space (strncat's n may be
  // SIZE_MAX) stops there.
  const auto start = reinterpret_cast<velk::uintptr_t>(from_byte);
  const velk::uintptr_t room = ~velk::uintptr_t{0} - start;
  const velk::uintptr_t last = start + (length - 1 < room ? length - 1 : room);
  const Block* block = block_of(from_byte);
  const Block* final_block = block_of(reinterpret_cast<const void*>(last));
  Mask found = equal_either(*block, a, b) & from(from_byte);
  if (block != final_block) {
    if (found != 0) return at_bit(block, found);
    while (++block != final_block) {
      found = equal_either(*block, a, b);
      if (found != 0) return at_bit(block, found);
    }
    found = equal_either(*block, a, b);
  }
  found &= Mask{0xFFFF} >> (kSize - 1 - last % kSize);
  return found != 0 ? at_bit(block, found) : nullptr;
}

// The same search where all `length` bytes are known to be readable, as in a
// file image: then every load is sixteen bytes anywhere inside the range, two
// at a time, the last one ending at the range's end.
__attribute__((no_sanitize_address)) inline const char* either_within(const char* from_byte, velk::size_t length,
                                                                      char a, char b) {
  typedef char Piece __attribute__((vector_size(16), aligned(1), __may_alias__));
  auto stops = [a, b](const char* at) {
    const Block bytes = reinterpret_cast<Block>(*reinterpret_cast<const Piece*>(at));
    return equal_either(bytes, a, b);
  };
  if (length < kSize) return either(from_byte, length, a, b);
  const char* const end = from_byte + length;
  const char* at = from_byte;
  auto left = [&end](const char* from_here) { return static_cast<velk::size_t>(end - from_here); };
  for (; left(at) >= 2 * kSize; at += 2 * kSize) {
    const Mask found = stops(at) | stops(at + kSize) << kSize;
    if (found != 0) return at + __builtin_ctz(found);
  }
  if (left(at) >= kSize) {
    const Mask found = stops(at);
    if (found != 0) return at + __builtin_ctz(found);
    at += kSize;
  }
  if (at == end) return nullptr;
  const char* last = end - kSize;  // overlaps bytes already tested
  const Mask found = stops(last) >> (at - last) << (at - last);
  return found != 0 ? last + __builtin_ctz(found) : nullptr;
}

}  // namespace velk::blocks
