#include "_velk_math.h"

/* The double result errs by about half an ulp of double: rounded to float
 * it is within 0.5 + 2^-29 ulp. */
float tgammaf(float x) { return vm_float_result_tiny(tgamma((double)x), x); }
