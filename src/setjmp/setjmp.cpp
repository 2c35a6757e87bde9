#include "velkshim.h"

// Nothing is saved: every call is the direct return.
extern "C" int setjmp(jmp_buf) { return 0; }
