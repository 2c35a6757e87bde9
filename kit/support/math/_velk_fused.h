/* The fused multiply-add of fma and fmaf. Not a header of programs. */
#ifndef _VELK_FUSED_H
#define _VELK_FUSED_H

#include "_velk_bits.h"

/* A binary format: significand digits with the leading one, the weight of
 * the last place of its subnormals, the largest exponent of a finite
 * value, the width of the exponent field and the sign bit. */
struct _velk_format {
  int digits, min_exponent, max_exponent, exponent_bits;
  _velk_u64 sign;
};

/* The bits of x * y + z rounded once to the format in the current rounding
 * direction; x, y, z finite and not zero (floats' values, for the float
 * format). errno is left alone: see fma. */
_velk_u64 _velk_fused(double x, double y, double z, const struct _velk_format* format);

#endif
