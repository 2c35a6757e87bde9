/*
 * Clears only the sign bit, so -0.0 becomes 0.0 and a NaN keeps its payload.
 */
#include "numbers/double_bits.h"
#include "velkshim.h"

using namespace velk::numbers;
using velk::uint64_t;

extern "C" double fabs(double x) { return double_of(bits_of(x) & ~sign_mask); }
