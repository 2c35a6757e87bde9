#pragma once

#include "velkshim.h"

namespace velk {

// The process-wide exit hook; null means the system exit.
extern velkshim_exit_hook exit_hook;

}  // namespace velk
