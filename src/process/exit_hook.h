#pragma once

#include "velkshim.h"

namespace velk {

// The process-wide exit hook; null means the system exit.
extern velkshim_exit_hook exit_hook;

// True while the hook runs: a program end asked for from inside it goes to
// the system exit instead of calling the hook again.
extern bool exit_hook_running;

}  // namespace velk
