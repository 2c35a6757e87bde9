/* Written by gen_erf_gamma.py: the Taylor coefficients of erf(x) / x in x^2,
 * 2/sqrt(pi) (-1)^n / (n! (2n + 1)) for n = 0 to 20, as pairs (hi, lo). */
#include "_velk_erf_gamma.h"

const double _velk_erf_series[21][2] = {
    {0x1.20dd750429b6dp+0, 0x1.1ae3a914fed80p-56},
    {-0x1.812746b0379e7p-2, 0x1.ee12e49cab700p-57},
    {0x1.ce2f21a042be2p-4, -0x1.2871bc5e00766p-58},
    {-0x1.b82ce31288b51p-6, 0x1.1015978e7ac92p-61},
    {0x1.565bcd0e6a53fp-8, -0x1.a73e0832f7e39p-64},
    {-0x1.c02db40040b86p-11, 0x1.d9a497a0f8b0ep-65},
    {0x1.f9a326f9b89b7p-14, 0x1.e9a2341c71459p-68},
    {-0x1.f4d25c3e0c2ebp-17, -0x1.79b1b9b5c586cp-71},
    {0x1.b9e6c9dc651a3p-20, -0x1.fe08d49bd93ddp-74},
    {-0x1.5f742ec43e71ap-23, 0x1.d28f03df991d8p-80},
    {0x1.fcc5720624c1cp-27, -0x1.92e82d499b600p-82},
    {-0x1.51d7181c5d36dp-30, 0x1.edfe29582f8a2p-84},
    {0x1.9e6ad5e55a730p-34, -0x1.bf57a648fd29ep-89},
    {-0x1.d8453cb0c46eap-38, 0x1.08bb682a55bf7p-93},
    {0x1.f683ae4a97007p-42, -0x1.1f20dde18eb91p-96},
    {-0x1.f56f071a885cfp-46, 0x1.cc7b158f0ad67p-100},
    {0x1.d70b3537f4765p-50, -0x1.e1ac82fcae896p-107},
    {-0x1.a2007af3447f6p-54, 0x1.f33fa807de704p-109},
    {0x1.5f7919bc67b8cp-58, -0x1.ed97289411e80p-113},
    {-0x1.18cc8a061c479p-62, -0x1.51a1c2e0d5f43p-116},
    {0x1.ab5cc31489f29p-67, 0x1.8a80d6de77f1fp-124},
};
