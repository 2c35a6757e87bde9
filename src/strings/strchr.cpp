#include "strings/blocks.h"
#include "velkshim.h"

// The terminating zero is tested before the comparison, so searching for the
// zero character finds nothing. The search reads whole aligned blocks (see
// strings/blocks.h), past the terminator within its block.
extern "C" __attribute__((no_sanitize_address)) char* strchr(const char* text, int c) {
  using namespace velk::blocks;
  const char wanted = static_cast<char>(c);
  const Block* block = block_of(text);
  Mask live = from(text);
  if ((live & (equal(*block, 0) | equal(*block, wanted))) == 0) {
    live = ~Mask{0};
    // Each block is tested before the next is read, so no read lies wholly
    // past the text's last block.
#ifndef __OPTIMIZE_SIZE__
#pragma GCC unroll 4
#endif
    while (true) {
      if (zero_or(block[1], wanted)) {
        block += 1;
        break;
      }
      if (zero_or_by_lanes(block[2], wanted)) {
        block += 2;
        break;
      }
      block += 2;
    }
  }
  const Mask zero = equal(*block, 0) & live;
  const Mask match = equal(*block, wanted) & live;
  const Mask before_zero = (zero & -zero) - 1;  // every bit when there is no zero
  const Mask hit = match & before_zero;
  return hit != 0 ? const_cast<char*>(at_bit(block, hit)) : nullptr;
}
