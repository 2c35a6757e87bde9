/* Rows of the number conversions and floating-point helpers, read by the
 * conformance suite and by velkshim-check alike. Plain C, no header needed:
 * results are pinned as bit patterns, so -0 and +0 differ and a NaN's
 * payload counts. */
#ifndef VELK_CASES_NUMBERS_H
#define VELK_CASES_NUMBERS_H

#define VELK_CASE_INF 0x7FF0000000000000ULL
#define VELK_CASE_NEG_INF 0xFFF0000000000000ULL
#define VELK_CASE_NEG_ZERO 0x8000000000000000ULL

struct velk_atof_case {
  const char* text;
  unsigned long long bits;
};

static const struct velk_atof_case velk_atof_cases[] = {
    {"123", 0x405EC00000000000ULL},
    {"-2.5", 0xC004000000000000ULL},
    {".5", 0x3FE0000000000000ULL},
    {"1.5e1", 0x402E000000000000ULL},
    {"1E+2", 0x4059000000000000ULL},
    {"2e", 0x4000000000000000ULL},
    {"2e+", 0x4000000000000000ULL},
    {"7x", 0x401C000000000000ULL},
    {"+5", 0},
    {" 5", 0},
    {"", 0},
    {"-", VELK_CASE_NEG_ZERO},
    {"-0", VELK_CASE_NEG_ZERO},
    {"1.e2", 0x4059000000000000ULL},
    {"5\xB2", 0x4014000000000000ULL}, /* a byte above 127 is no digit */
    {"12.5e-1z", 0x3FF4000000000000ULL},
    /* Downward scaling multiplies by the inexact 0.1 once per place. */
    {"0.3", 0x3FD3333333333334ULL},  /* 0.30000000000000004 */
    {"1e-2", 0x3F847AE147AE147CULL}, /* 0.010000000000000002 */
    {"1e999999999", VELK_CASE_INF},
    {"-1e999999999", VELK_CASE_NEG_INF},
    {"1e-999999999", 0},
    {"1e99999999999999999999", VELK_CASE_INF}, /* exponent digits beyond int saturate */
    {"1e-99999999999999999999", 0},
    {"0e999999999", 0},
};

/* fmod(x, y) as bit patterns. */
struct velk_fmod_case {
  unsigned long long x, y, result;
};

static const struct velk_fmod_case velk_fmod_cases[] = {
    {0x4016000000000000ULL, 0x4000000000000000ULL, 0x3FF8000000000000ULL}, /* 5.5 mod 2 = 1.5 */
    {0xC016000000000000ULL, 0x4000000000000000ULL, 0xBFF8000000000000ULL}, /* -5.5 mod 2 = -1.5 */
    {0x4016000000000000ULL, 0xC000000000000000ULL, 0x3FF8000000000000ULL}, /* 5.5 mod -2 = 1.5 */
    {0x401C000000000000ULL, 0x401C000000000000ULL, 0},                     /* 7 mod 7 = 0 */
    {0xC01C000000000000ULL, 0x401C000000000000ULL, 0},                     /* -7 mod 7 = +0 */
    {VELK_CASE_NEG_ZERO, 0x3FF0000000000000ULL, VELK_CASE_NEG_ZERO},        /* -0 mod 1 = -0 */
    {0x3FE0000000000000ULL, 0x4008000000000000ULL, 0x3FE0000000000000ULL}, /* 0.5 mod 3 = 0.5 */
    {0x3FF0000000000000ULL, 0x3FB999999999999AULL, 0},  /* 1 mod 0.1: 1 - 10 * 0.1 rounds to 0 */
    {0x41DFFFFFFFE00000ULL, 0x3FF0000000000000ULL, 0x3FE0000000000000ULL}, /* 2147483647.5 mod 1 */
    {0xC1E0000000100000ULL, 0x3FF0000000000000ULL, 0xBFE0000000000000ULL}, /* -2147483648.5 mod 1 */
    {0x3FF0000000000000ULL, VELK_CASE_INF, 0x3FF0000000000000ULL},         /* 1 mod inf = 1 */
    {0xBFF0000000000000ULL, VELK_CASE_NEG_INF, 0xBFF0000000000000ULL},     /* -1 mod -inf = -1 */
    /* Quotients far beyond 32 bits: the exact remainder, with the sign of x. */
    {0x7E37E43C8800759CULL, 0x4008000000000000ULL, 0},                     /* 1e300 mod 3 */
    {0xFE37E43C8800759CULL, 0x4008000000000000ULL, VELK_CASE_NEG_ZERO},    /* -1e300 mod 3 */
    {0x7E37E43C8800759CULL, 0x401C000000000000ULL, 0x3FF0000000000000ULL}, /* 1e300 mod 7 = 1 */
    {0xFE37E43C8800759CULL, 0xC01C000000000000ULL, 0xBFF0000000000000ULL}, /* -1e300 mod -7 = -1 */
    {0x41E0000000100000ULL, 0x3FF0000000000000ULL, 0x3FE0000000000000ULL}, /* 2147483648.5 mod 1 */
    {0x7FEFFFFFFFFFFFFFULL, 0x3FB999999999999AULL, 0x3FA99999999999A0ULL}, /* largest mod 0.1 */
    {0x7FEFFFFFFFFFFFFFULL, 0x0000000000000003ULL, 0x0000000000000002ULL},
    {0x7FE0000000000000ULL, 0x0000000000000001ULL, 0},
};

/* fmod(x, y) that has no remainder: the result is a NaN. */
static const unsigned long long velk_fmod_nan_cases[][2] = {
    {0x3FF0000000000000ULL, 0},                     /* 1 mod 0 */
    {0, 0},                                         /* 0 mod 0 */
    {0x3FF0000000000000ULL, VELK_CASE_NEG_ZERO},    /* 1 mod -0 */
    {VELK_CASE_INF, 0x3FF0000000000000ULL},         /* inf mod 1 */
    {VELK_CASE_NEG_INF, VELK_CASE_INF},             /* -inf mod inf */
    {0x7FF8000000000000ULL, 0x3FF0000000000000ULL}, /* NaN mod 1 */
    {0x3FF0000000000000ULL, 0x7FF8000000000000ULL}, /* 1 mod NaN */
    {0x7FF8000000000000ULL, 0},                     /* NaN mod 0 */
};

/* frexp(x): the fraction's bits and the exponent. */
struct velk_frexp_case {
  unsigned long long x, fraction;
  int exponent;
};

static const struct velk_frexp_case velk_frexp_cases[] = {
    {0x4020000000000000ULL, 0x3FE0000000000000ULL, 4},  /* 8 = 0.5 * 2^4 */
    {0xC008000000000000ULL, 0xBFE8000000000000ULL, 2},  /* -3 = -0.75 * 2^2 */
    {0x3FB999999999999AULL, 0x3FE999999999999AULL, -3}, /* 0.1 = 0.8 * 2^-3 */
    {0x3FF0000000000000ULL, 0x3FE0000000000000ULL, 1},  /* 1 = 0.5 * 2^1 */
    {0, 0, 0},
    {VELK_CASE_NEG_ZERO, VELK_CASE_NEG_ZERO, 0},
    {0x0000000000000001ULL, 0x3FE0000000000000ULL, -1073}, /* smallest subnormal */
    {0x800FFFFFFFFFFFFFULL, 0xBFEFFFFFFFFFFFFEULL, -1022}, /* largest subnormal, negative */
    {0x7FEFFFFFFFFFFFFFULL, 0x3FEFFFFFFFFFFFFFULL, 1024},
    {VELK_CASE_INF, VELK_CASE_INF, 0},
    {VELK_CASE_NEG_INF, VELK_CASE_NEG_INF, 0},
    {0x7FF8000000000123ULL, 0x7FF8000000000123ULL, 0},
};

/* fabs(x): only the sign bit is cleared. */
static const unsigned long long velk_fabs_cases[][2] = {
    {0xC004000000000000ULL, 0x4004000000000000ULL}, /* -2.5 */
    {0x4004000000000000ULL, 0x4004000000000000ULL}, /* 2.5 */
    {VELK_CASE_NEG_ZERO, 0},
    {VELK_CASE_NEG_INF, VELK_CASE_INF},
    {0x8000000000000001ULL, 0x0000000000000001ULL}, /* subnormal */
    {0xFFF8000000000123ULL, 0x7FF8000000000123ULL}, /* NaN payload kept */
};

#endif
