/*
 * Seeds the generator with the seed's low 16 bits as a fraction: 32768 gives 0.5, and 65537 acts
 * like 1.
 */
#include "random/rand_state.h"
#include "velkshim.h"

extern "C" void srand(unsigned seed) { velk::set_rand_state((seed & 0xFFFF) / 65536.0); }
