#include "process/program_end.h"

// No message and no signal: a program end with status 1.
extern "C" void abort(void) { velk::end_program(1); }
