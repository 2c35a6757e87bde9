#include "numbers/double_bits.h"
#include "random/rand_state.h"
#include "velkshim.h"

// p and f are doubles and every step is evaluated in double precision (SSE2
// on x86, enforced by double_bits.h): the product 17 * state is rounded to
// double once, and taking off the integer part and scaling by 2^16 are exact.
// So the draws from the start state are the same on every build and under
// any x87 precision setting of the calling process.
extern "C" int rand(void) {
  double p = 17 * velk::rand_state();
  double f = p - static_cast<int>(p);
  velk::set_rand_state(f);
  return static_cast<int>(f * 65536);
}
