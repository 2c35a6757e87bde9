#include "assert_stop/assert_stop.h"
#include "velkshim.h"

// There is no saved context to return to, so a jump ends the process.
extern "C" void longjmp(jmp_buf, int) { VELK_ASSERT_STOP("setjmp", "0"); }
