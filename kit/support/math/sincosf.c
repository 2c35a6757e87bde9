#include <math.h>

/* Not a C99 function: the compiler calls it for a sinf and a cosf of one
 * argument. */
void sincosf(float x, float* s, float* c);
void sincosf(float x, float* s, float* c) {
  *s = sinf(x);
  *c = cosf(x);
}
