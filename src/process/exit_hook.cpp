/*
 * Holds the exit state, constant-initialised so that it is valid before any dynamic initialiser
 * runs.
 */
#include "process/exit_hook.h"

namespace velk {

constinit velkshim_exit_hook exit_hook = nullptr;
constinit bool exit_hook_running = false;

}  // namespace velk
