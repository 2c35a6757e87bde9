/* The reader behind strtod and strtof: text to the nearest value of a binary
 * floating format, ties to even, for any number of digits.
 *
 * Decimal: the significant digits D (at most KEPT_DIGITS of them; a nonzero
 * digit further on stands as one more digit 1, which keeps every comparison
 * below: D then has more digits than any halfway point between two values
 * of the format, so no halfway point lies between the kept text and the
 * whole one) and an exponent q, the value being D * 10^q.
 *
 * 1. Fast path. When D < 2^(precision) and 10^|q| are both exact in the
 *    format's own arithmetic, one IEEE multiplication or division of two
 *    exact operands is the correctly rounded result. This needs arithmetic
 *    done in the format itself (FLT_EVAL_METHOD 0: SSE2, not x87).
 * 2. Otherwise a guess from double arithmetic: the first 19 digits (relative
 *    error below 1e-18) times a power of ten from a table of correctly
 *    rounded constants (0.5 ulp), one more rounding for the product and, for
 *    the smallest numbers, one for a second factor: within two or three ulps
 *    of the result whatever the arithmetic.
 * 3. The exact decision: the guess b is compared, in integers, with the
 *    halfway points to its neighbours, (2M + 1) * 2^(E - 1) for b = M * 2^E,
 *    against D * 5^q * 2^q, scaled so both sides are integers; b moves one
 *    step at a time until the value lies between the halfway points on its
 *    two sides (a tie going to the even one). Positive numbers of the format
 *    are ordered as their bit patterns, so a step is bits + 1 or bits - 1.
 *
 * Hexadecimal: the first 64 bits of the digits and a sticky bit for the
 * rest, rounded once in integers. */
#include <ctype.h>
#include <errno.h>
#include <float.h>
#include <string.h>

#include "../_velk_support.h"

typedef unsigned long long u64;
typedef unsigned int u32;

enum { KEPT_DIGITS = 800, LIMBS = 128 };

/* Digits and where the text stops, for a decimal number. */
struct decimal {
  unsigned char digit[KEPT_DIGITS + 1];
  int count;     /* digits kept, the first nonzero */
  int exponent;  /* the value is digits * 10^exponent */
  u64 first;     /* the first min(count, 19) digits */
  int in_first;
};

/* A nonnegative integer of LIMBS 32-bit limbs, least significant first. */
struct big {
  int size;
  u32 limb[LIMBS];
};

static void big_set(struct big* a, u64 value) {
  a->size = 0;
  while (value) {
    a->limb[a->size++] = (u32)value;
    value >>= 32;
  }
}

static void big_mul_small(struct big* a, u32 factor) {
  u64 carry = 0;
  int i;
  for (i = 0; i < a->size; i++) {
    carry += (u64)a->limb[i] * factor;
    a->limb[i] = (u32)carry;
    carry >>= 32;
  }
  if (carry) a->limb[a->size++] = (u32)carry;
}

static void big_mul_pow5(struct big* a, int n) {
  static const u32 small_pow5[14] = {1u,      5u,       25u,       125u,       625u,       3125u,       15625u,
                                     78125u, 390625u, 1953125u, 9765625u, 48828125u, 244140625u, 1220703125u};
  for (; n >= 13; n -= 13) big_mul_small(a, small_pow5[13]);
  if (n) big_mul_small(a, small_pow5[n]);
}

/* a * factor, factor below 2^64, into out. */
static void big_mul_u64(struct big* out, const struct big* a, u64 factor) {
  u32 low = (u32)factor, high = (u32)(factor >> 32);
  int i;
  u64 carry = 0;
  out->size = a->size + 2;
  for (i = 0; i < out->size; i++) out->limb[i] = 0;
  for (i = 0; i < a->size; i++) {
    u64 sum = (u64)a->limb[i] * low + out->limb[i] + carry;
    out->limb[i] = (u32)sum;
    carry = sum >> 32;
  }
  out->limb[a->size] = (u32)carry;
  carry = 0;
  for (i = 0; i < a->size; i++) {
    u64 sum = (u64)a->limb[i] * high + out->limb[i + 1] + carry;
    out->limb[i + 1] = (u32)sum;
    carry = sum >> 32;
  }
  out->limb[a->size + 1] += (u32)carry;
  while (out->size && !out->limb[out->size - 1]) out->size--;
}

static void big_shift_left(struct big* a, int bits) {
  int words = bits / 32, rest = bits % 32, i;
  if (!a->size) return;
  if (rest) {
    u32 carry = 0;
    for (i = 0; i < a->size; i++) {
      u32 limb = a->limb[i];
      a->limb[i] = limb << rest | carry;
      carry = limb >> (32 - rest);
    }
    if (carry) a->limb[a->size++] = carry;
  }
  if (words) {
    for (i = a->size - 1; i >= 0; i--) a->limb[i + words] = a->limb[i];
    for (i = 0; i < words; i++) a->limb[i] = 0;
    a->size += words;
  }
}

static int big_compare(const struct big* a, const struct big* b) {
  int i;
  if (a->size != b->size) return a->size < b->size ? -1 : 1;
  for (i = a->size - 1; i >= 0; i--)
    if (a->limb[i] != b->limb[i]) return a->limb[i] < b->limb[i] ? -1 : 1;
  return 0;
}

/* The decimal value D * 10^q against y * 2^e: for q >= 0, scaled holds
 * D * 5^q; for q < 0, D itself, and pow5 holds 5^-q. */
struct exact {
  struct big scaled;
  struct big pow5;
  int q;
};

static void big_copy(struct big* to, const struct big* from) {
  int i;
  to->size = from->size;
  for (i = 0; i < from->size; i++) to->limb[i] = from->limb[i];
}

static int compare_with(const struct exact* x, u64 y, int e) {
  struct big left, right;
  int shift = e - x->q;
  if (x->q >= 0) {
    big_set(&right, y);
  } else {
    big_mul_u64(&right, &x->pow5, y);
  }
  if (shift >= 0) {
    big_shift_left(&right, shift);
    return big_compare(&x->scaled, &right);
  }
  big_copy(&left, &x->scaled);
  big_shift_left(&left, -shift);
  return big_compare(&left, &right);
}

/* D from its digits, nine at a time. */
static void exact_from(struct exact* x, const struct decimal* d) {
  static const u32 tens[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  int i = d->in_first;
  big_set(&x->scaled, d->first);
  while (i < d->count) {
    int n = d->count - i < 9 ? d->count - i : 9, k;
    u64 carry = 0;
    for (k = 0; k < n; k++) carry = carry * 10 + d->digit[i + k];
    i += n;
    big_mul_small(&x->scaled, tens[n]);
    for (k = 0; carry && k < x->scaled.size; k++) {
      carry += x->scaled.limb[k];
      x->scaled.limb[k] = (u32)carry;
      carry >>= 32;
    }
    if (carry) x->scaled.limb[x->scaled.size++] = (u32)carry;
  }
  x->q = d->exponent;
  if (x->q >= 0) {
    big_mul_pow5(&x->scaled, x->q);
  } else {
    big_set(&x->pow5, 1);
    big_mul_pow5(&x->pow5, -x->q);
  }
}

/* A format: precision bits with the leading one, exponent bias. */
struct format {
  int precision;
  int bias;
  u64 infinity; /* bits of +infinity */
};

/* b = m * 2^e */
static void decode(const struct format* f, u64 bits, u64* m, int* e) {
  int biased = (int)(bits >> (f->precision - 1));
  u64 fraction = bits & ((1ull << (f->precision - 1)) - 1);
  *m = biased ? fraction | 1ull << (f->precision - 1) : fraction;
  *e = (biased ? biased : 1) - f->bias - (f->precision - 1);
}

/* The value against the halfway point between bits and bits + 1. */
static int compare_halfway(const struct exact* x, const struct format* f, u64 bits) {
  u64 m;
  int e;
  decode(f, bits, &m, &e);
  return compare_with(x, 2 * m + 1, e - 1);
}

static u64 round_exact(const struct exact* x, const struct format* f, u64 bits) {
  for (;;) {
    int above = compare_halfway(x, f, bits);
    if (above > 0 || (above == 0 && (bits & 1))) {
      if (++bits == f->infinity) return bits;
      continue;
    }
    if (bits > 0) {
      int below = compare_halfway(x, f, bits - 1);
      if (below < 0 || (below == 0 && (bits & 1))) {
        bits--;
        continue;
      }
    }
    return bits;
  }
}

static const double powers_of_ten[] = {
    1e-300, 1e-299, 1e-298, 1e-297, 1e-296, 1e-295, 1e-294, 1e-293, 1e-292, 1e-291,
    1e-290, 1e-289, 1e-288, 1e-287, 1e-286, 1e-285, 1e-284, 1e-283, 1e-282, 1e-281,
    1e-280, 1e-279, 1e-278, 1e-277, 1e-276, 1e-275, 1e-274, 1e-273, 1e-272, 1e-271,
    1e-270, 1e-269, 1e-268, 1e-267, 1e-266, 1e-265, 1e-264, 1e-263, 1e-262, 1e-261,
    1e-260, 1e-259, 1e-258, 1e-257, 1e-256, 1e-255, 1e-254, 1e-253, 1e-252, 1e-251,
    1e-250, 1e-249, 1e-248, 1e-247, 1e-246, 1e-245, 1e-244, 1e-243, 1e-242, 1e-241,
    1e-240, 1e-239, 1e-238, 1e-237, 1e-236, 1e-235, 1e-234, 1e-233, 1e-232, 1e-231,
    1e-230, 1e-229, 1e-228, 1e-227, 1e-226, 1e-225, 1e-224, 1e-223, 1e-222, 1e-221,
    1e-220, 1e-219, 1e-218, 1e-217, 1e-216, 1e-215, 1e-214, 1e-213, 1e-212, 1e-211,
    1e-210, 1e-209, 1e-208, 1e-207, 1e-206, 1e-205, 1e-204, 1e-203, 1e-202, 1e-201,
    1e-200, 1e-199, 1e-198, 1e-197, 1e-196, 1e-195, 1e-194, 1e-193, 1e-192, 1e-191,
    1e-190, 1e-189, 1e-188, 1e-187, 1e-186, 1e-185, 1e-184, 1e-183, 1e-182, 1e-181,
    1e-180, 1e-179, 1e-178, 1e-177, 1e-176, 1e-175, 1e-174, 1e-173, 1e-172, 1e-171,
    1e-170, 1e-169, 1e-168, 1e-167, 1e-166, 1e-165, 1e-164, 1e-163, 1e-162, 1e-161,
    1e-160, 1e-159, 1e-158, 1e-157, 1e-156, 1e-155, 1e-154, 1e-153, 1e-152, 1e-151,
    1e-150, 1e-149, 1e-148, 1e-147, 1e-146, 1e-145, 1e-144, 1e-143, 1e-142, 1e-141,
    1e-140, 1e-139, 1e-138, 1e-137, 1e-136, 1e-135, 1e-134, 1e-133, 1e-132, 1e-131,
    1e-130, 1e-129, 1e-128, 1e-127, 1e-126, 1e-125, 1e-124, 1e-123, 1e-122, 1e-121,
    1e-120, 1e-119, 1e-118, 1e-117, 1e-116, 1e-115, 1e-114, 1e-113, 1e-112, 1e-111,
    1e-110, 1e-109, 1e-108, 1e-107, 1e-106, 1e-105, 1e-104, 1e-103, 1e-102, 1e-101,
    1e-100, 1e-99, 1e-98, 1e-97, 1e-96, 1e-95, 1e-94, 1e-93, 1e-92, 1e-91,
    1e-90, 1e-89, 1e-88, 1e-87, 1e-86, 1e-85, 1e-84, 1e-83, 1e-82, 1e-81,
    1e-80, 1e-79, 1e-78, 1e-77, 1e-76, 1e-75, 1e-74, 1e-73, 1e-72, 1e-71,
    1e-70, 1e-69, 1e-68, 1e-67, 1e-66, 1e-65, 1e-64, 1e-63, 1e-62, 1e-61,
    1e-60, 1e-59, 1e-58, 1e-57, 1e-56, 1e-55, 1e-54, 1e-53, 1e-52, 1e-51,
    1e-50, 1e-49, 1e-48, 1e-47, 1e-46, 1e-45, 1e-44, 1e-43, 1e-42, 1e-41,
    1e-40, 1e-39, 1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31,
    1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21,
    1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
    1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1,
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
    1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29,
    1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39,
    1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49,
    1e50, 1e51, 1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59,
    1e60, 1e61, 1e62, 1e63, 1e64, 1e65, 1e66, 1e67, 1e68, 1e69,
    1e70, 1e71, 1e72, 1e73, 1e74, 1e75, 1e76, 1e77, 1e78, 1e79,
    1e80, 1e81, 1e82, 1e83, 1e84, 1e85, 1e86, 1e87, 1e88, 1e89,
    1e90, 1e91, 1e92, 1e93, 1e94, 1e95, 1e96, 1e97, 1e98, 1e99,
    1e100, 1e101, 1e102, 1e103, 1e104, 1e105, 1e106, 1e107, 1e108, 1e109,
    1e110, 1e111, 1e112, 1e113, 1e114, 1e115, 1e116, 1e117, 1e118, 1e119,
    1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127, 1e128, 1e129,
    1e130, 1e131, 1e132, 1e133, 1e134, 1e135, 1e136, 1e137, 1e138, 1e139,
    1e140, 1e141, 1e142, 1e143, 1e144, 1e145, 1e146, 1e147, 1e148, 1e149,
    1e150, 1e151, 1e152, 1e153, 1e154, 1e155, 1e156, 1e157, 1e158, 1e159,
    1e160, 1e161, 1e162, 1e163, 1e164, 1e165, 1e166, 1e167, 1e168, 1e169,
    1e170, 1e171, 1e172, 1e173, 1e174, 1e175, 1e176, 1e177, 1e178, 1e179,
    1e180, 1e181, 1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189,
    1e190, 1e191, 1e192, 1e193, 1e194, 1e195, 1e196, 1e197, 1e198, 1e199,
    1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207, 1e208, 1e209,
    1e210, 1e211, 1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219,
    1e220, 1e221, 1e222, 1e223, 1e224, 1e225, 1e226, 1e227, 1e228, 1e229,
    1e230, 1e231, 1e232, 1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239,
    1e240, 1e241, 1e242, 1e243, 1e244, 1e245, 1e246, 1e247, 1e248, 1e249,
    1e250, 1e251, 1e252, 1e253, 1e254, 1e255, 1e256, 1e257, 1e258, 1e259,
    1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269,
    1e270, 1e271, 1e272, 1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279,
    1e280, 1e281, 1e282, 1e283, 1e284, 1e285, 1e286, 1e287, 1e288, 1e289,
    1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298, 1e299,
    1e300, 1e301, 1e302, 1e303, 1e304, 1e305, 1e306, 1e307, 1e308,
};
enum { LOWEST_POWER = -300, HIGHEST_POWER = 308 };

/* 10^k for k from -342 to 308, as a double: exact up to 10^22. */
static double guess_value(u64 first, int k) {
  double value = (double)first;
  if (k < LOWEST_POWER) return value * powers_of_ten[k + 300 - LOWEST_POWER] * 1e-300;
  if (k > HIGHEST_POWER) return value * 1e308 * powers_of_ten[k - 308 - LOWEST_POWER];
  return value * powers_of_ten[k - LOWEST_POWER];
}

static u64 bits_of_double(double value) {
  u64 bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

static u64 bits_of_float(float value) {
  u32 bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

/* The exact product of the fast path, when there is one. */
static int fast_path(const struct format* f, const struct decimal* d, u64* bits) {
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ == 0
  int q = d->exponent;
  if (d->count != d->in_first) return 0;
  if (f->precision == 53 && d->first <= 1ull << 53 && q >= -22 && q <= 22) {
    double value = (double)d->first;
    *bits = bits_of_double(q >= 0 ? value * powers_of_ten[q - LOWEST_POWER] : value / powers_of_ten[-q - LOWEST_POWER]);
    return 1;
  }
  if (f->precision == 24 && d->first <= 1u << 24 && q >= -10 && q <= 10) {
    float value = (float)d->first, power = (float)powers_of_ten[(q < 0 ? -q : q) - LOWEST_POWER];
    *bits = bits_of_float(q >= 0 ? value * power : value / power);
    return 1;
  }
#else
  (void)f;
  (void)d;
  (void)bits;
#endif
  return 0;
}

/* The decimal's own range check: 10^(digits + q - 1) <= value < 10^(digits + q). */
static u64 decimal_bits(const struct format* f, const struct decimal* d, int* range_error) {
  struct exact x;
  struct exact* exact = &x;
  int magnitude = d->count + d->exponent;
  /* Below 10^-(|emin| + precision - 1) * log10(2) + 1) the value is under half
   * the least subnormal; above 10^(bias + 1) * log10(2) + 1) over the
   * largest finite number. 0.30103 is log10(2) rounded up. */
  int zero_below = -((int)((f->bias - 1 + f->precision) * 0.30103) + 1);
  int infinite_above = (int)((f->bias + 1) * 0.30103) + 1;
  u64 bits, m;
  int e;
  double guess;
  if (magnitude <= zero_below) {
    *range_error = 1;
    return 0;
  }
  if (magnitude > infinite_above) {
    *range_error = 1;
    return f->infinity;
  }
  if (fast_path(f, d, &bits)) return bits;
  guess = guess_value(d->first, d->exponent + d->count - d->in_first);
  bits = f->precision == 53 ? bits_of_double(guess) : bits_of_float((float)guess);
  if (bits >= f->infinity) bits = f->infinity - 1;
  exact_from(exact, d);
  bits = round_exact(exact, f, bits);
  if (bits == f->infinity) {
    *range_error = 1;
  } else if (bits <= 1ull << (f->precision - 1)) {
    /* Tiny and inexact: a range error. */
    decode(f, bits, &m, &e);
    if (bits < 1ull << (f->precision - 1)) {
      *range_error = compare_with(exact, m, e) != 0;
    } else {
      /* Rounded up to the least normal number: tiny when rounding with no
       * bound on the exponent would give less, below the point a quarter of
       * a subnormal step under it (a tie goes to the even least normal). */
      *range_error = compare_with(exact, 4 * m - 1, e - 2) < 0;
    }
  }
  return bits;
}

/* Reads the digits of a decimal number from at; null when there are none. */
static const char* read_decimal(const char* at, struct decimal* d) {
  int any = 0, truncated = 0, seen_point = 0;
  d->count = 0;
  d->exponent = 0;
  d->first = 0;
  d->in_first = 0;
  for (;; at++) {
    unsigned digit = (unsigned char)*at - '0';
    if (*at == '.' && !seen_point) {
      seen_point = 1;
      continue;
    }
    if (digit > 9) break;
    any = 1;
    if (d->count == 0 && digit == 0) {
      if (seen_point) d->exponent--;
      continue;
    }
    if (d->count < KEPT_DIGITS) {
      d->digit[d->count++] = (unsigned char)digit;
      if (d->in_first < 19) {
        d->first = d->first * 10 + digit;
        d->in_first++;
      }
      if (seen_point) d->exponent--;
    } else {
      truncated |= digit != 0;
      if (!seen_point) d->exponent++;
    }
  }
  if (!any) return 0;
  if (truncated) {
    d->digit[d->count++] = 1;
    d->exponent--;
  }
  if ((*at | 32) == 'e') {
    const char* e = at + 1;
    int negative = 0, value = 0;
    if (*e == '+' || *e == '-') negative = *e++ == '-';
    if ((unsigned)(*e - '0') < 10) {
      for (; (unsigned)(*e - '0') < 10; e++)
        if (value < 100000000) value = value * 10 + (*e - '0');
      at = e;
      d->exponent += negative ? -value : value;
    }
  }
  if (d->count == 0) d->exponent = 0;
  return at;
}

static int hex_value(int c) {
  if ((unsigned)c - '0' < 10) return c - '0';
  if (((unsigned)c | 32) - 'a' < 6) return (c | 32) - 'a' + 10;
  return -1;
}

/* m * 2^-shift rounded to an integer, ties to even; sticky tells of nonzero
 * bits below m. */
static u64 round_right(u64 m, int shift, int sticky) {
  u64 kept, rest, half;
  if (shift <= 0) return m << -shift;
  if (shift > 64) return 0;
  kept = shift < 64 ? m >> shift : 0;
  rest = shift < 64 ? m & ((1ull << shift) - 1) : m;
  half = 1ull << (shift - 1);
  return kept + (rest > half || (rest == half && (sticky || (kept & 1))));
}

/* A hexadecimal number after its 0x; null when no digit follows. */
static const char* read_hex(const char* at, const struct format* f, u64* result, int* range_error) {
  u64 m = 0;
  int e = 0, any = 0, sticky = 0, seen_point = 0, inexact, top, lowest, shift;
  for (;; at++) {
    int digit = hex_value((unsigned char)*at);
    if (*at == '.' && !seen_point) {
      seen_point = 1;
      continue;
    }
    if (digit < 0) break;
    any = 1;
    if (m >> 60) {
      sticky |= digit != 0;
      if (!seen_point) e += 4;
    } else {
      m = m << 4 | (unsigned)digit;
      if (seen_point) e -= 4;
    }
  }
  if (!any) return 0;
  if ((*at | 32) == 'p') {
    const char* p = at + 1;
    int negative = 0, value = 0;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if ((unsigned)(*p - '0') < 10) {
      for (; (unsigned)(*p - '0') < 10; p++)
        if (value < 100000000) value = value * 10 + (*p - '0');
      at = p;
      e += negative ? -value : value;
    }
  }
  *result = 0;
  if (!m) return at;
  top = 63;
  while (!(m >> top)) top--;
  top += e; /* 2^top <= value < 2^(top + 1) */
  if (top > f->bias) {
    *range_error = 1;
    *result = f->infinity;
    return at;
  }
  lowest = (top < 1 - f->bias ? 1 - f->bias : top) - (f->precision - 1);
  shift = lowest - e;
  *result = round_right(m, shift, sticky);
  inexact = sticky || (shift > 0 && (shift >= 64 || (m & ((1ull << shift) - 1))));
  /* A normal number: the exponent field above a mantissa that includes its
   * leading one (a carry into the next binade lands in the right field). */
  if (top >= 1 - f->bias) *result += ((u64)(top + f->bias) << (f->precision - 1)) - (1ull << (f->precision - 1));
  if (*result >= f->infinity) {
    *result = f->infinity;
    *range_error = 1;
  } else if (top < 1 - f->bias && inexact) {
    /* Tiny after rounding to the precision with no bound on the exponent:
     * below the least normal number unless that rounding carries to it. */
    int unbounded_shift = top - (f->precision - 1) - e;
    *range_error = top < -f->bias || round_right(m, unbounded_shift, sticky) >> f->precision == 0;
  }
  return at;
}

static int starts_with(const char* at, const char* word) {
  for (; *word; at++, word++)
    if ((*at | 32) != *word) return 0;
  return 1;
}

unsigned long long _velk_strtofp(const char* text, char** end, int precision, int min_exponent, int max_exponent,
                                 int* negative) {
  struct decimal d;
  struct format f;
  const char* at = text;
  const char* stop;
  u64 bits = 0;
  int range_error = 0;
  (void)min_exponent;
  f.precision = precision;
  f.bias = max_exponent;
  f.infinity = (u64)(2 * max_exponent + 1) << (precision - 1);
  while (isspace((unsigned char)*at)) at++;
  *negative = 0;
  if (*at == '+' || *at == '-') *negative = *at++ == '-';
  if (starts_with(at, "inf")) {
    stop = at + (starts_with(at, "infinity") ? 8 : 3);
    bits = f.infinity;
  } else if (starts_with(at, "nan")) {
    stop = at + 3;
    if (*stop == '(') {
      const char* close = stop + 1;
      while (isalnum((unsigned char)*close) || *close == '_') close++;
      if (*close == ')') stop = close + 1;
    }
    bits = f.infinity | 1ull << (precision - 2);
  } else {
    stop = at[0] == '0' && (at[1] | 32) == 'x' ? read_hex(at + 2, &f, &bits, &range_error) : 0;
    if (!stop && (stop = read_decimal(at, &d)) != 0) bits = d.count ? decimal_bits(&f, &d, &range_error) : 0;
    if (!stop) {
      stop = text;
      *negative = 0;
    }
  }
  if (range_error) errno = ERANGE;
  if (end) *end = (char*)stop;
  return bits;
}
