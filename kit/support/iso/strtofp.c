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

#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ == 0
/* 10^k as the sum of two doubles, hi the nearest double to 10^k and lo the
 * nearest to the rest: together within 2^-106 of 10^k (relatively), for k
 * from -290 (lo still normal) to 280 (hi times 2^27 + 1 still finite). */
enum { LOWEST_PAIR = -290, HIGHEST_PAIR = 280 };
static const double ten_pairs[][2] = {
    {0x1.8f2b061aea072p-964, -0x1.f115310523085p-1018},
    {0x1.f2f5c7a1a488ep-961, -0x1.b569f519af297p-1017},
    {0x1.37d99cc506d59p-957, -0x1.44588e4c035e8p-1011},
    {0x1.85d003f6488afp-954, -0x1.2add63be086c3p-1009},
    {0x1.e74404f3daadbp-951, -0x1.baca5e56c543ap-1005},
    {0x1.308a831868ac9p-947, -0x1.94be7af63b4a4p-1001},
    {0x1.7cad23de82d7bp-944, -0x1.f3dc33679439bp-999},
    {0x1.dbd86cd6238d9p-941, 0x1.c7965fdf435bfp-995},
    {0x1.29674405d6388p-937, -0x1.8d081051d79a2p-993},
    {0x1.73c115074bc6ap-934, -0x1.f04a14664d80ap-990},
    {0x1.d0b15a491eb84p-931, 0x1.64e8d9a007c7dp-985},
    {0x1.226ed86db3333p-927, -0x1.20ee77fbfb232p-981},
    {0x1.6b0a8e891ffffp-924, 0x1.96d5ea0506142p-978},
    {0x1.c5cd322b67fffp-921, 0x1.f916c90c8f324p-976},
    {0x1.1ba03f5b21000p-917, -0x1.e228e12c13405p-971},
    {0x1.62884f31e93ffp-914, 0x1.a54ce688e7efap-968},
    {0x1.bb2a62fe638ffp-911, 0x1.0ea0202b21eb9p-965},
    {0x1.14fa7ddefe3a0p-907, -0x1.d6dbebe50accdp-961},
    {0x1.5a391d56bdc87p-904, 0x1.b36d1921b2800p-958},
    {0x1.b0c764ac6d3a9p-901, 0x1.20485f6a1f200p-955},
    {0x1.0e7c9eebc444ap-897, -0x1.97a588bb59180p-952},
    {0x1.521bc6a6b555cp-894, 0x1.01388a8ae8510p-948},
    {0x1.a6a2b85062ab3p-891, 0x1.4186ad2da2654p-945},
    {0x1.0825b3323dab0p-887, 0x1.23d0b0f215fd3p-943},
    {0x1.4a2f1ffecd15cp-884, 0x1.6cc4dd2e9b7c7p-940},
    {0x1.9cbae7fe805b3p-881, 0x1.c7f6147a425b9p-937},
    {0x1.01f4d0ff10390p-877, -0x1.c60c66672d0d9p-934},
    {0x1.4272053ed4474p-874, -0x1.1bc7c0007c287p-930},
    {0x1.930e868e89591p-871, -0x1.62b9b0009b329p-927},
    {0x1.f7d228322baf5p-868, 0x1.224bf1ff9f006p-923},
    {0x1.3ae3591f5b4d9p-864, 0x1.b56f773fc3604p-919},
    {0x1.899c2f6732210p-861, -0x1.ee9a557825e3ep-915},
    {0x1.ec033b40fea93p-858, 0x1.95bf1529d0a33p-912},
    {0x1.338205089f29cp-854, 0x1.f65db4e889980p-910},
    {0x1.8062864ac6f43p-851, 0x1.39fa911155ff0p-906},
    {0x1.e07b27dd78b14p-848, -0x1.de1b2aa952051p-905},
    {0x1.2c4cf8ea6b6ecp-844, 0x1.daa5e0aac597ap-898},
    {0x1.77603725064a8p-841, -0x1.aeb0a72a89028p-895},
    {0x1.d53844ee47dd1p-838, 0x1.e5a32f0ad4bcep-892},
    {0x1.25432b14ecea3p-834, -0x1.41e80a64ec27dp-890},
    {0x1.6e93f5da2824cp-831, -0x1.6498833f89cc7p-885},
    {0x1.ca38f350b22dfp-828, -0x1.bdbea40f6c3f9p-882},
    {0x1.1e6398126f5cbp-824, 0x1.a5a365d971612p-880},
    {0x1.65fc7e170b33ep-821, -0x1.f0f3c0b032469p-877},
    {0x1.bf7b9d9cce00dp-818, 0x1.64b3d3c8f049fp-872},
    {0x1.17ad428200c08p-814, 0x1.5ef0645d962e3p-868},
    {0x1.5d98932280f0ap-811, 0x1.b6ac7d74fbb9cp-865},
    {0x1.b4feb7eb212cdp-808, 0x1.22bce691d541bp-865},
    {0x1.111f32f2f4bc0p-804, 0x1.2d6d8406c9524p-859},
    {0x1.5566ffafb1eb0p-801, 0x1.78c8e5087ba6dp-856},
    {0x1.aac0bf9b9e65cp-798, 0x1.d6fb1e4a9a909p-853},
    {0x1.0ab877c142ffap-794, -0x1.6cd18688afb2dp-848},
    {0x1.4d6695b193bf8p-791, 0x1.bfd0bea92303bp-848},
    {0x1.a0c03b1df8af6p-788, 0x1.17e27729b5e25p-844},
    {0x1.047824f2bb6dap-784, -0x1.a8893ac2f7295p-839},
    {0x1.45962e2f6a490p-781, 0x1.ed54768c4b0c6p-836},
    {0x1.96fbb9bb44db4p-778, 0x1.3454ca17aee7cp-832},
    {0x1.fcbaa82a16121p-775, 0x1.8169fc9d9aa1bp-829},
    {0x1.3df4a91a4dcb5p-771, -0x1.1e3b843afeb5ep-826},
    {0x1.8d71d360e13e2p-768, 0x1.346b356c83394p-824},
    {0x1.f0ce4839198dbp-765, -0x1.9f9e7f4e16fe2p-819},
    {0x1.3680ed23aff89p-761, -0x1.83c30f90ce5edp-815},
    {0x1.8421286c9bf6bp-758, -0x1.c967a6ea03ed1p-813},
    {0x1.e5297287c2f45p-755, 0x1.e21f37adbd8bep-809},
    {0x1.2f39e794d9d8bp-751, 0x1.ad5382cc96776p-805},
    {0x1.7b08617a104eep-748, 0x1.18a8637fbc154p-802},
    {0x1.d9ca79d89462ap-745, -0x1.425b0740a9caep-800},
    {0x1.281e8c275cbdap-741, 0x1.36871b7795e13p-796},
    {0x1.72262f3133ed1p-738, -0x1.3deb8ed542534p-792},
    {0x1.ceafbafd80e85p-735, -0x1.1acce51525d02p-790},
    {0x1.212dd4de70913p-731, 0x1.3cffc34b2177cp-788},
    {0x1.69794a160cb58p-728, -0x1.9cf012f8858a9p-783},
    {0x1.c3d79c9b8fe2ep-725, -0x1.02160bdb5376ap-779},
    {0x1.1a66c1e139eddp-721, -0x1.a14dc769142a2p-775},
    {0x1.6100725988694p-718, -0x1.09a139435934bp-772},
    {0x1.b9408eefea839p-715, -0x1.4c0987942f81dp-769},
    {0x1.13c85955f2923p-711, 0x1.b07a0b43624eep-765},
    {0x1.58ba6fab6f36cp-708, 0x1.1c988e143ae29p-762},
    {0x1.aee90b964b047p-705, 0x1.63beb199499b3p-759},
    {0x1.0d51a73deee2dp-701, -0x1.a1a8d10031ff0p-755},
    {0x1.50a6110d6a9b8p-698, -0x1.0a1305403e7ecp-752},
    {0x1.a4cf9550c5426p-695, -0x1.4c97c6904e1e7p-749},
    {0x1.0701bd527b498p-691, -0x1.cfdedc1a30d30p-745},
    {0x1.48c22ca71a1bdp-688, 0x1.bc296cdf42f84p-742},
    {0x1.9af2b7d0e0a2dp-685, -0x1.a9986fd1d8937p-740},
    {0x1.00d7b2e28c65cp-681, -0x1.3fe8bc64eb849p-741},
    {0x1.410d9f9b2f7f3p-678, -0x1.8fe2eb7e2665cp-738},
    {0x1.91510781fb5f0p-675, -0x1.07cf6e9976c00p-729},
    {0x1.f5a549627a36cp-672, -0x1.49c34a3fd4700p-726},
    {0x1.39874ddd8c623p-668, 0x1.31e5f1981b3a0p-722},
    {0x1.87e92154ef7acp-665, 0x1.f97db7f888221p-721},
    {0x1.e9e369aa2b597p-662, 0x1.3bee92fb55155p-717},
    {0x1.322e220a5b17ep-658, 0x1.e2ba8dee8a96ap-712},
    {0x1.7eb9aa8cf1ddep-655, 0x1.6da4c5a8b4f14p-711},
    {0x1.de6815302e556p-652, -0x1.8dbc823b4774ap-706},
    {0x1.2b010d3e1cf56p-648, -0x1.f895d1650ca8ep-702},
    {0x1.75c1508da432bp-645, -0x1.daed16f93f4c6p-701},
    {0x1.d331a4b10d3f6p-642, -0x1.946a172de3c7ep-696},
    {0x1.23ff06eea847ap-638, -0x1.fcc24e7cae5cfp-692},
    {0x1.6cfec8aa52598p-635, -0x1.efcb886f67d0ap-691},
    {0x1.c83e7ad4e6efep-632, -0x1.35df3545a0e26p-687},
    {0x1.1d270cc51055fp-628, -0x1.60d5c0a5c246cp-682},
    {0x1.6470cff6546b6p-625, 0x1.46f4cf30cd279p-679},
    {0x1.bd8d03f3e9864p-622, -0x1.9d37f40bfe3a2p-678},
    {0x1.1678227871f3ep-618, 0x1.bf6f41de2046fp-672},
    {0x1.5c162b168e70ep-615, 0x1.7a5892ad42c52p-672},
    {0x1.b31bb5dc320d2p-612, -0x1.c4e22914ed913p-666},
    {0x1.0ff151a99f483p-608, -0x1.b0d59ad147ac0p-666},
    {0x1.53eda614071a4p-605, -0x1.21d0b01859997p-659},
    {0x1.a8e90f9908e0dp-602, -0x1.6a44dc1e6fffdp-656},
    {0x1.0991a9bfa58c8p-598, -0x1.89ac264c17ff8p-654},
    {0x1.4bf6142f8eefap-595, -0x1.ec172fdf1dff6p-651},
    {0x1.9ef3993b72ab8p-592, 0x1.6638c10a46a03p-646},
    {0x1.03583fc527ab3p-588, 0x1.bfc6f14cd8484p-643},
    {0x1.442e4fb671960p-585, 0x1.7dc56d0072d28p-643},
    {0x1.9539e3a40dfb8p-582, 0x1.dd36c8408f872p-640},
    {0x1.fa885c8d117a6p-579, 0x1.2a423d2859b47p-636},
    {0x1.3c9539d82aec8p-575, -0x1.d165a671b1fbdp-630},
    {0x1.8bba884e35a7ap-572, -0x1.22df88070f3d6p-626},
    {0x1.eea92a61c3118p-569, 0x1.28d12bee59e69p-624},
    {0x1.3529ba7d19eafp-565, 0x1.730576e9f0603p-621},
    {0x1.8274291c6065bp-562, -0x1.181c95adc9c3ep-617},
    {0x1.e3113363787f2p-559, -0x1.af11dd8c9e1a7p-613},
    {0x1.2deac01e2b4f7p-555, -0x1.ad654efc5a107p-614},
    {0x1.79657025b6235p-552, -0x1.10c5f515db84ap-606},
    {0x1.d7becc2f23ac2p-549, -0x1.53ddc96d49973p-605},
    {0x1.26d73f9d764b9p-545, 0x1.95cab10dd900cp-600},
    {0x1.708d0f84d3de7p-542, 0x1.fd9eaea8a7a07p-596},
    {0x1.ccb0536608d61p-539, 0x1.7d065a52d1889p-593},
    {0x1.1fee341fc585dp-535, -0x1.23b80f187a154p-590},
    {0x1.67e9c127b6e74p-532, 0x1.26b3da42cecadp-588},
    {0x1.c1e43171a4a11p-529, 0x1.7060d0d3827d8p-585},
    {0x1.192e9ee706e4bp-525, -0x1.4670df5ef39c6p-579},
    {0x1.5f7a46a0c89ddp-522, 0x1.67f2e8c94f7c8p-576},
    {0x1.b758d848fac55p-519, -0x1.3e105d045ca46p-573},
    {0x1.1297872d9cbb5p-515, -0x1.1b28e88ae79aep-571},
    {0x1.573d68f903ea2p-512, 0x1.4f066ea92f3f3p-567},
    {0x1.ad0cc33744e4bp-509, -0x1.2e9bfad642788p-563},
    {0x1.0c27fa028b0efp-505, -0x1.3d217cc5e98b5p-559},
    {0x1.4f31f8832dd2ap-502, 0x1.739624089c11ep-556},
    {0x1.a2fe76a3f9475p-499, -0x1.7c2297a9e74d7p-556},
    {0x1.05df0a267bcc9p-495, 0x1.8935309ae7b7dp-551},
    {0x1.4756ccb01abfbp-492, 0x1.7ae09f3068697p-546},
    {0x1.992c7fdc216fap-489, 0x1.b3318df90507ap-544},
    {0x1.ff779fd329cb9p-486, -0x1.e0020e88b9b68p-541},
    {0x1.3faac3e3fa1f3p-482, 0x1.e9ff5b7545f6fp-536},
    {0x1.8f9574dcf8a70p-479, 0x1.647f32529774bp-533},
    {0x1.f37ad21436d0cp-476, 0x1.bd9efee73d51ep-530},
    {0x1.382cc34ca2428p-472, -0x1.d2f9415ef359ap-527},
    {0x1.8637f41fcad32p-469, -0x1.23dbc8db58180p-523},
    {0x1.e7c5f127bd87ep-466, 0x1.265a89dba3c3fp-521},
    {0x1.30dbb6b8d674fp-462, -0x1.480769d6b9a59p-517},
    {0x1.7d12a4670c123p-459, -0x1.cd04a22634077p-513},
    {0x1.dc574d80cf16bp-456, 0x1.7f746aa07ded6p-511},
    {0x1.29b69070816e3p-452, -0x1.0573d5bb14ba9p-511},
    {0x1.7424348ca1c9cp-449, -0x1.0a3686594ecf5p-503},
    {0x1.d12d41afca3c3p-446, -0x1.4cc427efa2832p-500},
    {0x1.22bc490dde65ap-442, -0x1.4ffa98f5c591fp-496},
    {0x1.6b6b5b5155ff0p-439, 0x1.701b033324265p-495},
    {0x1.c6463225ab7ecp-436, 0x1.cc21c3ffed2fep-492},
    {0x1.1bebdf578b2f4p-432, -0x1.b81ab96002f08p-486},
    {0x1.62e6d72d6dfb0p-429, 0x1.d9de9847fc536p-483},
    {0x1.bba08cf8c979dp-426, -0x1.afa9c1a60497dp-480},
    {0x1.1544581b7dec2p-422, -0x1.1b94320f85bdcp-477},
    {0x1.5a956e225d672p-419, 0x1.4ec360b64c696p-473},
    {0x1.b13ac9aaf4c0fp-416, -0x1.762f1c7081f11p-472},
    {0x1.0ec4be0ad8f89p-412, 0x1.4588a38e6bb25p-466},
    {0x1.5275ed8d8f36cp-409, -0x1.6915338df9611p-463},
    {0x1.a71368f0f3047p-406, -0x1.c35a807177b96p-460},
    {0x1.086c219697e2cp-402, 0x1.979dbee454b0ap-458},
    {0x1.4a8729fc3ddb7p-399, 0x1.fd852e9d69dcdp-455},
    {0x1.9d28f47b4d525p-396, -0x1.831985bb3bac0p-452},
    {0x1.023998cd10537p-392, 0x1.0e100c6afab48p-448},
    {0x1.42c7ff0054685p-389, -0x1.5735f83d234f3p-444},
    {0x1.9379fec069826p-386, 0x1.4bf226ce4f741p-443},
    {0x1.f8587e7083e30p-383, -0x1.cc2229efc395ep-437},
    {0x1.3b374f06526dep-379, -0x1.1f955a35da3dbp-433},
    {0x1.8a0522c7e7095p-376, 0x1.310a9e795e65dp-431},
    {0x1.ec866b79e0cbap-373, 0x1.bea6a30bdaffap-427},
    {0x1.33d4032c2c7f5p-369, -0x1.e8d7da1897204p-423},
    {0x1.80c903f7379f2p-366, -0x1.630dd09ebce84p-420},
    {0x1.e0fb44f50586ep-363, 0x1.10baece64f76ap-419},
    {0x1.2c9d0b1923745p-359, -0x1.aac595f8072afp-414},
    {0x1.77c44ddf6c516p-356, -0x1.576fb7608f5abp-415},
    {0x1.d5b561574765bp-353, 0x1.f295a2d63a667p-407},
    {0x1.25915cd68c9f9p-349, 0x1.6f3b0b8bc9001p-404},
    {0x1.6ef5b40c2fc77p-346, 0x1.e584e7375da01p-400},
    {0x1.cab3210f3bb95p-343, 0x1.5ee6210535081p-397},
    {0x1.1eaff4a98553dp-339, 0x1.5b4fd4a341251p-393},
    {0x1.665bf1d3e6a8dp-336, -0x1.4ddc3633ee91bp-390},
    {0x1.bff2ee48e0530p-333, -0x1.42a68781d46c4p-388},
    {0x1.17f7d4ed8c33ep-329, -0x1.9350296249875p-385},
    {0x1.5df5ca28ef40dp-326, 0x1.81f6f3114905bp-380},
    {0x1.b5733cb32b111p-323, -0x1.1d8b502a64b8ep-377},
    {0x1.116805effaeaap-319, 0x1.cd88ede5810c7p-373},
    {0x1.55c2076bf9a55p-316, 0x1.03aca57b853e5p-372},
    {0x1.ab328946f80eap-313, 0x1.5125f3b699a38p-367},
    {0x1.0aff95cc5b092p-309, 0x1.d2b7b85220063p-363},
    {0x1.4dbf7b3f71cb7p-306, 0x1.1d96999aa01edp-362},
    {0x1.a12f5a0f4e3e5p-303, -0x1.4d81dfff5beccp-358},
    {0x1.04bd984990e6fp-299, 0x1.7c76a00334606p-357},
    {0x1.45ecfe5bf520bp-296, -0x1.c48d76ff7fd0fp-351},
    {0x1.97683df2f268dp-293, 0x1.e52795a0501d7p-347},
    {0x1.fd424d6faf031p-290, -0x1.431d09ef37b68p-345},
    {0x1.3e497065cd61fp-286, -0x1.e4f9131ac1690p-340},
    {0x1.8ddbcc7f40ba6p-283, 0x1.4391503d1c797p-338},
    {0x1.f152bf9f10e90p-280, -0x1.35c52dd9ce342p-334},
    {0x1.36d3b7c36a91ap-276, -0x1.8336795041c12p-331},
    {0x1.8488a5b445360p-273, 0x1.0dfdf42dd6e75p-327},
    {0x1.e5aacf2156838p-270, 0x1.517d71394ca12p-324},
    {0x1.2f8ac174d6123p-266, 0x1.a5dccd879fc96p-321},
    {0x1.7b6d71d20b96cp-263, 0x1.ea801d30f7784p-323},
    {0x1.da48ce468e7c7p-260, 0x1.3290123e9aab2p-319},
    {0x1.286d80ec190dcp-256, 0x1.85fcd05b39055p-310},
    {0x1.7288e1271f513p-253, 0x1.e77c04720746bp-307},
    {0x1.cf2b1970e7258p-250, 0x1.615b058e89186p-304},
    {0x1.217aefe690777p-246, 0x1.b9b1c6f22b5e7p-301},
    {0x1.69d9abe034955p-243, 0x1.40f1c575b1b06p-301},
    {0x1.c45016d841baap-240, 0x1.1912e36d31e1cp-294},
    {0x1.1ab20e472914ap-236, 0x1.afabce243f2d2p-290},
    {0x1.615e91d8f359dp-233, 0x1.b96c1ad4ef863p-291},
    {0x1.b9b6364f30304p-230, 0x1.227c7218a2b68p-284},
    {0x1.1411e1f17e1e3p-226, -0x1.4a7238b09a4dfp-280},
    {0x1.59165a6ddda5bp-223, 0x1.62f139233f1e9p-277},
    {0x1.af5bf109550f2p-220, 0x1.775b0ed81dcc7p-275},
    {0x1.0d9976a5d5297p-216, 0x1.754c74a3894fep-270},
    {0x1.50ffd44f4a73dp-213, 0x1.a53f2398d747bp-268},
    {0x1.a53fc9631d10dp-210, -0x1.f8b889c079733p-264},
    {0x1.0747ddddf22a8p-206, -0x1.76e6ac3097d00p-261},
    {0x1.4919d5556eb52p-203, -0x1.d4a0573cbdc40p-258},
    {0x1.9b604aaaca626p-200, 0x1.b63792f412cb0p-255},
    {0x1.011c2eaabe7d8p-196, -0x1.dc3a884ee8823p-252},
    {0x1.41633a556e1cep-193, -0x1.29a4953151516p-248},
    {0x1.91bc08eac9a41p-190, 0x1.45f922c12d2d2p-244},
    {0x1.f62b0b257c0d2p-187, -0x1.6888948e87879p-241},
    {0x1.39dae6f76d883p-183, 0x1.eaaa326eb4b43p-241},
    {0x1.8851a0b548ea4p-180, -0x1.b355681eb3c3ep-235},
    {0x1.ea6608e29b24dp-177, -0x1.10156113305a6p-231},
    {0x1.327fc58da0f70p-173, -0x1.506ae55ff1c40p-230},
    {0x1.7f1fb6f10934cp-170, -0x1.a4859eb7ee351p-227},
    {0x1.dee7a4ad4b81fp-167, -0x1.06d38332f4e12p-223},
    {0x1.2b50c6ec4f313p-163, 0x1.56eef38009bcdp-217},
    {0x1.7624f8a762fd8p-160, 0x1.595560c018581p-215},
    {0x1.d3ae36d13bbcep-157, 0x1.afaab8f01e6e1p-212},
    {0x1.244ce242c5561p-153, -0x1.e46a98d3d9f67p-209},
    {0x1.6d601ad376ab9p-150, 0x1.a27ac0f72f8c0p-206},
    {0x1.c8b8218854567p-147, 0x1.82c65c4d3edbcp-201},
    {0x1.1d7314f534b61p-143, -0x1.8e44064fb8b6bp-197},
    {0x1.64cfda3281e39p-140, -0x1.e3aa0fc74dc8ap-195},
    {0x1.be03d0bf225c7p-137, -0x1.72524ee484eb4p-194},
    {0x1.16c262777579cp-133, 0x1.631191d6259dap-187},
    {0x1.5c72fb1552d83p-130, 0x1.bbd5f64baf050p-184},
    {0x1.b38fb9daa78e4p-127, 0x1.2acb73de9ac65p-181},
    {0x1.1039d428a8b8fp-123, -0x1.4540d794df441p-177},
    {0x1.54484932d2e72p-120, 0x1.696ef285e8eafp-174},
    {0x1.a95a5b7f87a0fp-117, -0x1.e1aa86c4e6d2fp-174},
    {0x1.09d8792fb4c49p-113, 0x1.5a5ead789df78p-167},
    {0x1.4c4e977ba1f5cp-110, -0x1.4f09a7293a8aap-164},
    {0x1.9f623d5a8a733p-107, -0x1.a2cc10f3892d4p-161},
    {0x1.039d665896880p-103, -0x1.85bf8a9835bc4p-157},
    {0x1.4484bfeebc2a0p-100, -0x1.e72f6d3e432b6p-154},
    {0x1.95a5efea6b347p-97, 0x1.9f04b7722c09dp-151},
    {0x1.fb0f6be506019p-94, 0x1.06c5e54eb70c4p-148},
    {0x1.3ce9a36f23c10p-90, -0x1.b788a15d9b30bp-145},
    {0x1.8c240c4aecb14p-87, -0x1.12b564da80fe7p-141},
    {0x1.ef2d0f5da7dd9p-84, -0x1.5762be11213e0p-138},
    {0x1.357c299a88ea7p-80, 0x1.a96249354b394p-134},
    {0x1.82db34012b251p-77, 0x1.13badb829e079p-131},
    {0x1.e392010175ee6p-74, -0x1.a7566d9cba769p-128},
    {0x1.2e3b40a0e9b4fp-70, 0x1.f769fb7e0b75ep-124},
    {0x1.79ca10c924223p-67, 0x1.75447a5d8e536p-121},
    {0x1.d83c94fb6d2acp-64, 0x1.a52b31e9e3d07p-119},
    {0x1.2725dd1d243acp-60, -0x1.7c628066e8ceep-114},
    {0x1.70ef54646d497p-57, -0x1.db7b2080a3029p-111},
    {0x1.cd2b297d889bcp-54, 0x1.5b4c2ebe68799p-109},
    {0x1.203af9ee75616p-50, -0x1.937831647f5a0p-104},
    {0x1.6849b86a12b9bp-47, 0x1.ea70909833de7p-107},
    {0x1.c25c268497682p-44, -0x1.ecd79a5a0df95p-99},
    {0x1.19799812dea11p-40, 0x1.97f27f0f6e886p-96},
    {0x1.5fd7fe1796495p-37, 0x1.7f7bc7b4d28aap-91},
    {0x1.b7cdfd9d7bdbbp-34, -0x1.20a5465df8d2cp-88},
    {0x1.12e0be826d695p-30, -0x1.34674bfabb83bp-84},
    {0x1.5798ee2308c3ap-27, -0x1.03023df2d4c94p-82},
    {0x1.ad7f29abcaf48p-24, 0x1.5e1e99483b023p-78},
    {0x1.0c6f7a0b5ed8dp-20, 0x1.b5a63f9a49c2cp-75},
    {0x1.4f8b588e368f1p-17, -0x1.ee78183f91e64p-71},
    {0x1.a36e2eb1c432dp-14, -0x1.6a161e4f765fep-68},
    {0x1.0624dd2f1a9fcp-10, -0x1.89374bc6a7efap-66},
    {0x1.47ae147ae147bp-7, -0x1.eb851eb851eb8p-63},
    {0x1.999999999999ap-4, -0x1.999999999999ap-58},
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.4000000000000p+3, 0x0.0p+0},
    {0x1.9000000000000p+6, 0x0.0p+0},
    {0x1.f400000000000p+9, 0x0.0p+0},
    {0x1.3880000000000p+13, 0x0.0p+0},
    {0x1.86a0000000000p+16, 0x0.0p+0},
    {0x1.e848000000000p+19, 0x0.0p+0},
    {0x1.312d000000000p+23, 0x0.0p+0},
    {0x1.7d78400000000p+26, 0x0.0p+0},
    {0x1.dcd6500000000p+29, 0x0.0p+0},
    {0x1.2a05f20000000p+33, 0x0.0p+0},
    {0x1.74876e8000000p+36, 0x0.0p+0},
    {0x1.d1a94a2000000p+39, 0x0.0p+0},
    {0x1.2309ce5400000p+43, 0x0.0p+0},
    {0x1.6bcc41e900000p+46, 0x0.0p+0},
    {0x1.c6bf526340000p+49, 0x0.0p+0},
    {0x1.1c37937e08000p+53, 0x0.0p+0},
    {0x1.6345785d8a000p+56, 0x0.0p+0},
    {0x1.bc16d674ec800p+59, 0x0.0p+0},
    {0x1.158e460913d00p+63, 0x0.0p+0},
    {0x1.5af1d78b58c40p+66, 0x0.0p+0},
    {0x1.b1ae4d6e2ef50p+69, 0x0.0p+0},
    {0x1.0f0cf064dd592p+73, 0x0.0p+0},
    {0x1.52d02c7e14af6p+76, 0x1.0000000000000p+23},
    {0x1.a784379d99db4p+79, 0x1.0000000000000p+24},
    {0x1.08b2a2c280291p+83, -0x1.b000000000000p+29},
    {0x1.4adf4b7320335p+86, -0x1.1c00000000000p+32},
    {0x1.9d971e4fe8402p+89, -0x1.8c00000000000p+33},
    {0x1.027e72f1f1281p+93, 0x1.8440000000000p+38},
    {0x1.431e0fae6d721p+96, 0x1.f2a8000000000p+42},
    {0x1.93e5939a08ceap+99, -0x1.215c000000000p+44},
    {0x1.f8def8808b024p+102, 0x1.4b26800000000p+48},
    {0x1.3b8b5b5056e17p+106, -0x1.3107f00000000p+52},
    {0x1.8a6e32246c99cp+109, 0x1.82b6140000000p+55},
    {0x1.ed09bead87c03p+112, 0x1.e363990000000p+58},
    {0x1.3426172c74d82p+116, 0x1.5c3c7f4000000p+61},
    {0x1.812f9cf7920e3p+119, -0x1.265a307800000p+65},
    {0x1.e17b84357691bp+122, 0x1.900f436a00000p+68},
    {0x1.2ced32a16a1b1p+126, 0x1.e826288900000p+70},
    {0x1.78287f49c4a1dp+129, 0x1.988becaad0000p+75},
    {0x1.d6329f1c35ca5p+132, -0x1.0151182a7c000p+78},
    {0x1.25dfa371a19e7p+136, -0x1.069578d46c000p+79},
    {0x1.6f578c4e0a061p+139, -0x1.29075ae130e00p+85},
    {0x1.cb2d6f618c879p+142, -0x1.cd24c665f4600p+86},
    {0x1.1efc659cf7d4cp+146, -0x1.c80dbeffee2f0p+92},
    {0x1.66bb7f0435c9ep+149, 0x1.c5eed14016454p+95},
    {0x1.c06a5ec5433c6p+152, 0x1.bb542c80deb48p+95},
    {0x1.18427b3b4a05cp+156, -0x1.babad90bdd33dp+101},
    {0x1.5e531a0a1c873p+159, -0x1.14b4c7a76a406p+105},
    {0x1.b5e7e08ca3a8fp+162, 0x1.a61e066ebb2f9p+108},
    {0x1.11b0ec57e649ap+166, -0x1.782d3bfacb025p+112},
    {0x1.561d276ddfdc0p+169, 0x1.4e3ba83411e91p+112},
    {0x1.aba4714957d30p+172, 0x1.a1ca924116636p+115},
    {0x1.0b46c6cdd6e3ep+176, 0x1.051e9b68adfe2p+119},
    {0x1.4e1878814c9cep+179, -0x1.d73337b7a4d05p+125},
    {0x1.a19e96a19fc41p+182, -0x1.3400169638118p+126},
    {0x1.05031e2503da9p+186, -0x1.b020038778c2cp+132},
    {0x1.4643e5ae44d13p+189, -0x1.1c28046956f37p+135},
    {0x1.97d4df19d6057p+192, 0x1.9ccdfa7c534fcp+138},
    {0x1.fdca16e04b86dp+195, 0x1.0401791b6823bp+141},
    {0x1.3e9e4e4c2f344p+199, 0x1.2280ebb121165p+145},
    {0x1.8e45e1df3b015p+202, 0x1.6b21269d695bep+148},
    {0x1.f1d75a5709c1bp+205, -0x1.3a168fbb3c4d3p+151},
    {0x1.3726987666191p+209, -0x1.444e19d505b04p+155},
    {0x1.84f03e93ff9f5p+212, -0x1.2ac340948e389p+157},
    {0x1.e62c4e38ff872p+215, 0x1.1517de8c9c729p+159},
    {0x1.2fdbb0e39fb47p+219, 0x1.2b4bbac5f871ep+165},
    {0x1.7bd29d1c87a19p+222, 0x1.d87aa5ddda398p+166},
    {0x1.dac74463a989fp+225, 0x1.93a653d55431fp+171},
    {0x1.28bc8abe49f64p+229, -0x1.83b80b9aab60cp+175},
    {0x1.72ebad6ddc73dp+232, -0x1.e4a60e815638fp+178},
    {0x1.cfa698c95390cp+235, -0x1.5dcf9221abc73p+181},
    {0x1.21c81f7dd43a7p+239, 0x1.255e44aaf4a38p+185},
    {0x1.6a3a275d49491p+242, 0x1.bad75756c7318p+186},
    {0x1.c4c8b1349b9b5p+245, 0x1.8a634b4b1e3f7p+191},
    {0x1.1afd6ec0e1411p+249, 0x1.767e0f0ef2e7bp+195},
    {0x1.61bcca7119916p+252, -0x1.2be26d2d505e7p+198},
    {0x1.ba2bfd0d5ff5bp+255, 0x1.1249ef0eb713fp+200},
    {0x1.145b7e285bf99p+259, -0x1.52472a5b364e2p+202},
    {0x1.59725db272f7fp+262, 0x1.9649c2c37f079p+207},
    {0x1.afcef51f0fb5fp+265, -0x1.08f322e84da10p+204},
    {0x1.0de1593369d1bp+269, 0x1.7eb4d0145d9efp+215},
    {0x1.5159af8044462p+272, 0x1.bcc40832ea0d7p+217},
    {0x1.a5b01b605557bp+275, -0x1.d40af5c05b6f4p+220},
    {0x1.078e111c3556dp+279, -0x1.12436ccc1c92cp+225},
    {0x1.4971956342ac8p+282, -0x1.5b511ffc8edddp+226},
    {0x1.9bcdfabc1357ap+285, -0x1.b22567fbb2954p+229},
    {0x1.0160bcb58c16cp+289, 0x1.78544f8158316p+234},
    {0x1.41b8ebe2ef1c7p+292, 0x1.d6696361ae3dbp+237},
    {0x1.922726dbaae39p+295, 0x1.300ef0e867348p+238},
    {0x1.f6b0f092959c7p+298, 0x1.2f8255a450203p+244},
    {0x1.3a2e965b9d81dp+302, -0x1.c24e8a794debep+248},
    {0x1.88ba3bf284e24p+305, -0x1.32e22d17a166ep+251},
    {0x1.eae8caef261adp+308, -0x1.7f9ab85d89c09p+254},
    {0x1.32d17ed577d0cp+312, -0x1.bf02cce9d8616p+256},
    {0x1.7f85de8ad5c4fp+315, -0x1.1761c012273cep+260},
    {0x1.df67562d8b363p+318, -0x1.ae9d180b58861p+264},
    {0x1.2ba095dc7701ep+322, -0x1.8d222f071753cp+268},
    {0x1.7688bb5394c25p+325, 0x1.f2a8a6e45ae8fp+266},
    {0x1.d42aea2879f2ep+328, 0x1.137a9684eb8d2p+274},
    {0x1.249ad2594c37dp+332, -0x1.4f4d87b3b31f4p+276},
    {0x1.6dc186ef9f45cp+335, 0x1.2e6f8b2fb00c7p+280},
    {0x1.c931e8ab87173p+338, 0x1.7a0b6dfb9c0f9p+283},
    {0x1.1dbf316b346e8p+342, -0x1.3b8db42be7643p+283},
    {0x1.652efdc6018a2p+345, -0x1.8a712136e13d3p+286},
    {0x1.be7abd3781ecap+348, 0x1.f09794b3db33ap+294},
    {0x1.170cb642b133fp+352, -0x1.c9a1430f96ffcp+298},
    {0x1.5ccfe3d35d80ep+355, 0x1.87ecd8590680ap+300},
    {0x1.b403dcc834e12p+358, -0x1.0b0bf8c85befap+304},
    {0x1.108269fd210cbp+362, 0x1.6462120b1a290p+306},
    {0x1.54a3047c694fep+365, -0x1.2142b4b90fa66p+310},
    {0x1.a9cbc59b83a3dp+368, 0x1.4b364f0c56380p+314},
    {0x1.0a1f5b8132466p+372, 0x1.4f01f167b5e30p+318},
    {0x1.4ca732617ed80p+375, -0x1.74f648f97290fp+319},
    {0x1.9fd0fef9de8e0p+378, -0x1.d233db37cf353p+322},
    {0x1.03e29f5c2b18cp+382, -0x1.23606902e1814p+326},
    {0x1.44db473335defp+385, -0x1.6c38834399e19p+329},
    {0x1.961219000356bp+388, -0x1.71d1a90520168p+334},
    {0x1.fb969f40042c5p+391, 0x1.31b9ecb997e3ep+337},
    {0x1.3d3e2388029bbp+395, 0x1.3f1433f3feee7p+341},
    {0x1.8c8dac6a0342ap+398, 0x1.1db281e1fd541p+343},
    {0x1.efb1178484135p+401, -0x1.4d706ed2c1ab7p+347},
    {0x1.35ceaeb2d28c1p+405, -0x1.4199150ee42cap+349},
    {0x1.83425a5f872f1p+408, 0x1.370052d6b1642p+353},
    {0x1.e412f0f768fadp+411, 0x1.c26033c62ede9p+357},
    {0x1.2e8bd69aa19ccp+415, 0x1.997c205bdd4b2p+361},
    {0x1.7a2ecc414a03fp+418, 0x1.ffdb2872d49dep+364},
    {0x1.d8ba7f519c84fp+421, 0x1.7fd1f28f89c56p+367},
    {0x1.27748f9301d32p+425, -0x1.901cc86649e4ap+371},
    {0x1.7151b377c247ep+428, 0x1.7b80b0047445dp+369},
    {0x1.cda62055b2d9ep+431, -0x1.f12cf91fd3754p+377},
    {0x1.2087d4358fc82p+435, 0x1.c943e44c1bd6bp+381},
    {0x1.68a9c942f3ba3p+438, 0x1.dca6eaf916631p+381},
    {0x1.c2d43b93b0a8cp+441, -0x1.6b0bd69229011p+386},
    {0x1.19c4a53c4e697p+445, 0x1.8e8c4cf2532fbp+391},
    {0x1.6035ce8b6203dp+448, 0x1.e45ec05dcff73p+393},
    {0x1.b843422e3a84dp+451, -0x1.d144c7c55e058p+397},
    {0x1.132a095ce4930p+455, -0x1.4595f9b6b586ep+400},
    {0x1.57f48bb41db7cp+458, -0x1.96fb782462e8ap+403},
    {0x1.adf1aea12525bp+461, -0x1.fcba562d7ba2cp+406},
    {0x1.0cb70d24b7379p+465, -0x1.1efa3aee36a2ep+411},
    {0x1.4fe4d06de5057p+468, -0x1.9ae326a7112e5p+412},
    {0x1.a3de04895e46dp+471, -0x1.8066fc14355e8p+417},
    {0x1.066ac2d5daec4p+475, -0x1.c1017632856c3p+419},
    {0x1.4805738b51a75p+478, -0x1.18a0e9df9363ap+423},
    {0x1.9a06d06e26112p+481, 0x1.426db7510f86fp+425},
    {0x1.00444244d7cabp+485, 0x1.326124a4aa6d1p+431},
    {0x1.405552d60dbd6p+488, 0x1.fbe5b73754217p+432},
    {0x1.906aa78b912ccp+491, -0x1.614836beb5b59p+437},
    {0x1.f485516e7577fp+494, -0x1.b99a446e6322fp+440},
    {0x1.38d352e5096afp+498, 0x1.affe54ec0828ap+442},
    {0x1.8708279e4bc5bp+501, -0x1.e40215d8f5cd3p+445},
    {0x1.e8ca3185deb72p+504, -0x1.9740a6d3ccd02p+450},
    {0x1.317e5ef3ab327p+508, 0x1.7797bb9ffdeccp+446},
    {0x1.7dddf6b095ff1p+511, -0x1.fc5504aaf0053p+456},
    {0x1.dd55745cbb7edp+514, -0x1.eda91756b019fp+457},
    {0x1.2a5568b9f52f4p+518, 0x1.65bb28b4e8f7ep+462},
    {0x1.74eac2e8727b1p+521, 0x1.bf29f2e22335ep+465},
    {0x1.d22573a28f19dp+524, 0x1.8bbd1be6ab00dp+470},
    {0x1.2357684599702p+528, 0x1.775631702ae08p+474},
    {0x1.6c2d4256ffcc3p+531, -0x1.56a2119e533adp+474},
    {0x1.c73892ecbfbf4p+534, -0x1.358952c0bd013p+480},
    {0x1.1c835bd3f7d78p+538, 0x1.3e8a2c4789df4p+484},
    {0x1.63a432c8f5cd6p+541, 0x1.8e2cb7596c571p+487},
    {0x1.bc8d3f7b3340cp+544, -0x1.c9035a0712651p+485},
    {0x1.15d847ad00087p+548, 0x1.f712ef3ddca40p+494},
    {0x1.5b4e5998400a9p+551, 0x1.74d7ab0d53cd1p+497},
    {0x1.b221effe500d4p+554, -0x1.2df26a2f573fbp+500},
    {0x1.0f5535fef2084p+558, 0x1.43487da269783p+504},
    {0x1.532a837eae8a5p+561, 0x1.941a9d0b03d64p+507},
    {0x1.a7f5245e5a2cfp+564, -0x1.06debbb23b343p+510},
    {0x1.08f936baf85c1p+568, 0x1.b769956135fecp+513},
    {0x1.4b378469b6732p+571, -0x1.ed5e02a33e40dp+517},
    {0x1.9e056584240fep+574, -0x1.a2d60d3037440p+518},
    {0x1.02c35f729689fp+578, -0x1.4171720f88a2ap+524},
    {0x1.4374374f3c2c6p+581, 0x1.6e32316c9534cp+527},
    {0x1.945145230b378p+584, -0x1.b20a11c22bf0cp+527},
    {0x1.f965966bce056p+587, -0x1.0f464b195b768p+531},
    {0x1.3bdf7e0360c36p+591, -0x1.2a62fbbbf64a8p+537},
    {0x1.8ad75d8438f43p+594, 0x1.16088aaa1845cp+539},
    {0x1.ed8d34e547314p+597, -0x1.48eaa556c351bp+541},
    {0x1.3478410f4c7ecp+601, 0x1.cc9b562a717b4p+547},
    {0x1.819651531f9e8p+604, -0x1.c03dd44af225fp+550},
    {0x1.e1fbe5a7e7861p+607, 0x1.cfb2b6a251509p+553},
    {0x1.2d3d6f88f0b3dp+611, -0x1.78c1376a34b6ap+555},
    {0x1.788ccb6b2ce0cp+614, 0x1.14873d5d9f0dep+559},
    {0x1.d6affe45f818fp+617, 0x1.59a90cb506d15p+562},
    {0x1.262dfeebbb0f9p+621, 0x1.ec04d3f892217p+567},
    {0x1.6fb97ea6a9d38p+624, -0x1.31f3ee1292ac7p+569},
    {0x1.cba7de5054486p+627, -0x1.7e70e99737579p+572},
    {0x1.1f48eaf234ad4p+631, -0x1.778348ff414b6p+577},
    {0x1.671b25aec1d89p+634, -0x1.d5641b3f119e3p+580},
    {0x1.c0e1ef1a724ebp+637, -0x1.4abd220ed605cp+583},
    {0x1.188d357087713p+641, -0x1.4eb6354945c3ap+587},
    {0x1.5eb082cca94d7p+644, 0x1.5d9c3d6468cb8p+590},
    {0x1.b65ca37fd3a0dp+647, 0x1.6a06997b05fccp+592},
    {0x1.11f9e62fe4448p+651, 0x1.e2441fece3be0p+596},
    {0x1.56785fbbdd55ap+654, 0x1.2d6a93f40e56cp+600},
    {0x1.ac1677aad4ab1p+657, -0x1.0e758e1ddc273p+602},
    {0x1.0b8e0acac4eafp+661, -0x1.d484bc6954cc4p+607},
    {0x1.4e718d7d7625ap+664, 0x1.6cb428f8ac016p+609},
    {0x1.a20df0dcd3af1p+667, -0x1.1c0f6664947f2p+613},
    {0x1.0548b68a044d6p+671, 0x1.ce76600123309p+617},
    {0x1.469ae42c8560cp+674, 0x1.084fe005aff2cp+618},
    {0x1.98419d37a6b8fp+677, 0x1.4a63d8071bef7p+621},
    {0x1.fe52048590673p+680, -0x1.318198fb8e8a6p+625},
    {0x1.3ef342d37a408p+684, -0x1.bef0ff9d39168p+629},
    {0x1.8eb0138858d0ap+687, -0x1.17569fc243ae1p+633},
    {0x1.f25c186a6f04cp+690, 0x1.45a7709a56ccep+635},
    {0x1.37798f4285630p+694, -0x1.9a3baccfc4e00p+640},
    {0x1.8557f31326bbbp+697, 0x1.ff3567fc49e80p+643},
    {0x1.e6adefd7f06aap+700, 0x1.7f02c1fb5c621p+646},
    {0x1.302cb5e6f642ap+704, 0x1.ef61b93d19bd4p+650},
    {0x1.7c37e360b3d35p+707, 0x1.ace89e3180b26p+651},
    {0x1.db45dc38e0c82p+710, 0x1.8608b16f7837cp+656},
    {0x1.290ba9a38c7d1p+714, 0x1.f3c56ee5ab22dp+660},
    {0x1.734e940c6f9c6p+717, -0x1.1e926ac1d428fp+662},
    {0x1.d022390f8b837p+720, 0x1.4ce47d46db667p+666},
    {0x1.221563a9b7323p+724, -0x1.aff131b3b6e00p+670},
    {0x1.6a9abc9424febp+727, 0x1.c82503beb6d01p+672},
    {0x1.c5416bb92e3e6p+730, 0x1.d172257324208p+672},
    {0x1.1b48e353bce70p+734, -0x1.dba31513012d7p+679},
    {0x1.621b1c28ac20cp+737, -0x1.2945ed2be0bc7p+683},
    {0x1.baa1e332d728fp+740, -0x1.73976876d8eb8p+686},
    {0x1.14a52dffc6799p+744, 0x1.2f82bd6b70d9ap+689},
    {0x1.59ce797fb817fp+747, 0x1.bdb1b66326880p+693},
    {0x1.b04217dfa61dfp+750, 0x1.2d1e23fbf02a0p+696},
    {0x1.0e294eebc7d2cp+754, -0x1.c3cd298289e5cp+700},
    {0x1.51b3a2a6b9c76p+757, 0x1.cb3f8c1cd3a0dp+703},
    {0x1.a6208b5068394p+760, 0x1.f07b792044482p+703},
    {0x1.07d457124123dp+764, -0x1.d9365a897aaa6p+710},
    {0x1.49c96cd6d16ccp+767, -0x1.4f83f12bd954fp+713},
    {0x1.9c3bc80c85c7fp+770, -0x1.a364ed76cfaa3p+716},
    {0x1.01a55d07d39cfp+774, 0x1.e783ae56f8d68p+718},
    {0x1.420eb449c8843p+777, -0x1.9e9b661348f3ep+721},
    {0x1.9292615c3aa54p+780, -0x1.81908fe606cc3p+726},
    {0x1.f736f9b3494e9p+783, -0x1.e1f4b3df887f4p+729},
    {0x1.3a825c100dd11p+787, 0x1.52c70f944ab07p+733},
    {0x1.8922f31411456p+790, -0x1.58872c86a2a37p+736},
    {0x1.eb6bafd91596bp+793, 0x1.455c215ed2cefp+737},
    {0x1.33234de7ad7e3p+797, -0x1.34a66b24bc3ebp+741},
    {0x1.7fec216198ddcp+800, -0x1.6074017b7ad39p+746},
    {0x1.dfe729b9ff153p+803, -0x1.b89101da59888p+749},
    {0x1.2bf07a143f6d4p+807, -0x1.935aa12877f55p+753},
    {0x1.76ec98994f489p+810, -0x1.f831497295f2ap+756},
    {0x1.d4a7bebfa31abp+813, -0x1.763d9bcf3b6f5p+759},
    {0x1.24e8d737c5f0bp+817, -0x1.69e6816185259p+763},
    {0x1.6e230d05b76cdp+820, 0x1.3b9fde4619911p+766},
    {0x1.c9abd04725481p+823, -0x1.75782a28600abp+769},
    {0x1.1e0b622c774d0p+827, 0x1.9694e5a6c3f95p+773},
    {0x1.658e3ab795204p+830, 0x1.fc3a1f1074f7bp+776},
    {0x1.bef1c9657a686p+833, -0x1.84b7592b6dca7p+779},
    {0x1.17571ddf6c814p+837, -0x1.f2f297bb249e8p+783},
    {0x1.5d2ce55747a18p+840, 0x1.9050c2561239ep+786},
    {0x1.b4781ead1989ep+843, 0x1.f464f2eb96c85p+789},
    {0x1.10cb132c2ff63p+847, 0x1.c5f8be99f1e99p+790},
    {0x1.54fdd7f73bf3cp+850, -0x1.7222446fe4670p+795},
    {0x1.aa3d4df50af0bp+853, -0x1.ceaad58bdd80cp+798},
    {0x1.0a6650b926d67p+857, -0x1.109562bbb5384p+803},
    {0x1.4cffe4e7708c0p+860, 0x1.ab4544955d79bp+806},
    {0x1.a03fde214caf1p+863, -0x1.e9e96a454b27ep+809},
    {0x1.0427ead4cfed6p+867, 0x1.4dce1d94b1071p+813},
    {0x1.4531e58a03e8cp+870, -0x1.7af96c188adc9p+814},
    {0x1.967e5eec84e2fp+873, -0x1.d9b7c71ead93cp+817},
    {0x1.fc1df6a7a61bbp+876, -0x1.94096e39963e3p+822},
    {0x1.3d92ba28c7d15p+880, -0x1.7c85e4e3fde6ep+826},
    {0x1.8cf768b2f9c5ap+883, -0x1.b74ebc39fac12p+828},
    {0x1.f03542dfb8370p+886, 0x1.dadd94b7868e9p+831},
    {0x1.362149cbd3226p+890, 0x1.28ca7cf2b4192p+835},
    {0x1.83a99c3ec7eb0p+893, -0x1.468171e84f705p+839},
    {0x1.e494034e79e5cp+896, -0x1.9821ce62634c6p+842},
    {0x1.2edc82110c2f9p+900, 0x1.00eadf0281f04p+846},
    {0x1.7a93a2954f3b8p+903, -0x1.beda693cdd93bp+849},
    {0x1.d9388b3aa30a5p+906, 0x1.d16efc73eb077p+852},
    {0x1.27c35704a5e67p+910, 0x1.a2e55dc872e4ap+856},
    {0x1.71b42cc5cf601p+913, 0x1.0b9eb53a8f9ddp+859},
    {0x1.ce2137f743382p+916, -0x1.b1799d76cc7acp+862},
    {0x1.20d4c2fa8a031p+920, -0x1.dd804d47f9975p+861},
    {0x1.6909f3b92c83dp+923, 0x1.dab1f9f660803p+868},
    {0x1.c34c70a777a4dp+926, -0x1.d750c3c603afep+872},
    {0x1.1a0fc668aac70p+930, -0x1.4d24f4b7849bep+875},
};

/* a * b = *high + *low exactly (Dekker: each factor cut into halves of 26
 * bits by Veltkamp's split, whose partial products are all exact), when
 * nothing overflows or underflows. */
static void exact_product(double a, double b, double* high, double* low) {
  double a_split = 134217729.0 * a, b_split = 134217729.0 * b;
  double a_high = a_split - (a_split - a), a_low = a - a_high;
  double b_high = b_split - (b_split - b), b_low = b - b_high;
  *high = a * b;
  *low = ((a_high * b_high - *high) + a_high * b_low + a_low * b_high) + a_low * b_low;
}

/* Up to 19 digits w and 10^k in double-double arithmetic: w = w_high +
 * w_low exactly, 10^k = p_high + p_low (1 + t), |t| <= 2^-106. The product
 * is p + s with p + e = w_high * p_high exactly and s = e + w_high * p_low
 * + w_low * p_high, leaving out w_low * p_low (below 2^-106 of the value);
 * the three roundings in s each err below 2^-104 of it. So the value is
 * within 2^-101 (relatively) of p + s, and within 2^-100 of r = RN(p + s)
 * plus d, the exact rest of that sum (Fast2Sum, |s| < |p|). r is then the
 * correctly rounded value unless |d| comes within that bound of half an ulp
 * of r, which only a text within 2^-100 of a halfway point does: those go
 * to the exact decision. */
static int double_double_path(const struct decimal* d, u64* bits) {
  int k = d->exponent;
  double w_high, w_low, p, e, s, r, rest, half_ulp, margin;
  u64 r_bits;
  if (d->count != d->in_first || k < LOWEST_PAIR || k > HIGHEST_PAIR) return 0;
  w_high = (double)d->first;
  w_low = (double)(long long)(d->first - (u64)w_high);
  exact_product(w_high, ten_pairs[k - LOWEST_PAIR][0], &p, &e);
  s = e + w_high * ten_pairs[k - LOWEST_PAIR][1] + w_low * ten_pairs[k - LOWEST_PAIR][0];
  r = p + s;
  rest = (p - r) + s;
  r_bits = bits_of_double(r);
  /* Normal, finite, and not the least of its binade (whose ulp below is
   * half the one above). */
  if ((r_bits >> 52) < 60 || (r_bits >> 52) >= 0x7fe || !(r_bits & 0xfffffffffffffull)) return 0;
  half_ulp = 0;
  {
    u64 half_bits = ((r_bits >> 52) - 53) << 52; /* 2^(exponent of r - 53) */
    memcpy(&half_ulp, &half_bits, sizeof half_ulp);
  }
  margin = r * 0x1p-99;
  if ((rest < 0 ? -rest : rest) + margin >= half_ulp) return 0;
  *bits = r_bits;
  return 1;
}
#endif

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
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ == 0
  if (f->precision == 53 && double_double_path(d, &bits)) return bits;
#endif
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
