#include "_velk_bits.h"

/* nextafter towards a long double: compared by its bits, it gives the
 * direction; equal, the result is y, that is x with y's sign. */
double nexttoward(double x, long double y) {
  switch (_velk_compare_long_double(x, y)) {
    case 2: return x != x ? x + x : __builtin_nan("");
    case 0: return copysign(x, (double)y);
    case -1: return nextafter(x, __builtin_huge_val());
    default: return nextafter(x, -__builtin_huge_val());
  }
}
