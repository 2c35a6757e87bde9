#pragma once

#include "process/exit_hook.h"
#include "system.h"

namespace velk {

// Ends the program with `status` through the exit hook when one is set, else
// through the system exit. Returns only when the hook returns.
inline void end_program(int status) {
  if (velkshim_exit_hook hook = exit_hook) {
    hook(status);
    return;
  }
  exit(status);
}

}  // namespace velk
