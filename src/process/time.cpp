#include "system.h"
#include "velkshim.h"

// System ticks, not calendar seconds; nothing is stored through the argument.
extern "C" time_t time(time_t*) { return syscall_get_tick(); }
