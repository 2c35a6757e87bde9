// The summary as a program of the system: no C runtime, no command line. The
// loader enters at `start`, which summarises the shipped sample and ends the
// process through the module.
#include "summary.h"
#include "velkshim.h"

#ifndef VELK_SAMPLE_PATH
#error "VELK_SAMPLE_PATH names the shipped sample file"
#endif

extern "C" void __cdecl start(void) { _velk_exit(summarize(VELK_SAMPLE_PATH)); }
