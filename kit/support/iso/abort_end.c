#include <velkshim.h>
#include <stdlib.h>

#include "../_velk_support.h"

/* The module's abort (its exit hook with status 1), then the system's exit
 * should the hook return: no atexit function runs. */
void _velk_abort_end(void) {
  abort();
  exit(EXIT_FAILURE);
}
