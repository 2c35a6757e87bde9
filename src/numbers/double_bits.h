#pragma once

#include "system.h"

// Each arithmetic step rounds to double. With excess precision (the x87 unit)
// results would depend on the compiler's spills and on the caller's x87
// precision setting; on x86 the module is built for SSE2 arithmetic.
static_assert(__FLT_EVAL_METHOD__ == 0, "double arithmetic must be evaluated in double precision");

namespace velk::numbers {

inline constexpr uint64_t sign_mask = uint64_t{1} << 63;
inline constexpr uint64_t exponent_mask = uint64_t{0x7FF} << 52;
inline constexpr uint64_t fraction_mask = (uint64_t{1} << 52) - 1;
inline constexpr uint64_t implicit_bit = uint64_t{1} << 52;
inline constexpr uint64_t quiet_bit = uint64_t{1} << 51;
inline constexpr int exponent_all_ones = 0x7FF;

inline uint64_t bits_of(double x) { return __builtin_bit_cast(uint64_t, x); }
inline double double_of(uint64_t bits) { return __builtin_bit_cast(double, bits); }
inline int exponent_field(uint64_t bits) { return static_cast<int>((bits >> 52) & 0x7FF); }

}  // namespace velk::numbers
