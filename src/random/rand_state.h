#pragma once

#include "numbers/double_bits.h"

namespace velk {

// The generator's state, a double in [0, 1) that starts at 0.314159265359.
// It is kept as its bits XOR the start value's bits, so the start state is all
// zero and needs no initialised data in the image.
extern uint64_t rand_state_bits;
inline constexpr uint64_t rand_start_bits = __builtin_bit_cast(uint64_t, 0.314159265359);

inline double rand_state() { return numbers::double_of(rand_state_bits ^ rand_start_bits); }
inline void set_rand_state(double state) { rand_state_bits = numbers::bits_of(state) ^ rand_start_bits; }

}  // namespace velk
