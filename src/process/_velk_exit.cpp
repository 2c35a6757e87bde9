/*
 * Ends the program through end_program, and returns to the caller if the exit hook returns.
 */
#include "process/program_end.h"

extern "C" void _velk_exit(int status) { velk::end_program(status); }
