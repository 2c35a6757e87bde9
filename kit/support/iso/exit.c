#include <velkshim.h>
#include <stdlib.h>

#include "../_velk_support.h"

/* The module's end comes after the atexit functions: its exit hook, and the
 * system's exit should the hook return. */
void _velk_iso_exit(int status) {
  _velk_run_atexit();
  _velk_exit(status);
  exit(status);
}
