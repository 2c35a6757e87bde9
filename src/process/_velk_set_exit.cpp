/*
 * Replaces the hook that later program ends call; the previous one is not handed back.
 */
#include "process/exit_hook.h"

extern "C" void _velk_set_exit(velkshim_exit_hook hook) { velk::exit_hook = hook; }
