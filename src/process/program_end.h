#pragma once

#include "process/exit_hook.h"
#include "system.h"

namespace velk {

// Ends the program with `status` through the exit hook when one is set, else
// through the system exit. Returns only when the hook returns; an end asked
// for while the hook runs always takes the system exit.
inline void end_program(int status) {
  velkshim_exit_hook hook = exit_hook;
  if (hook == nullptr || exit_hook_running) exit(status);
  exit_hook_running = true;
  hook(status);
  exit_hook_running = false;
}

}  // namespace velk
