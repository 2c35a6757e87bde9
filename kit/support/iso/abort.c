#include <signal.h>

#include "../_velk_support.h"

/* A SIGABRT handler runs first; whatever it does, the program then ends. */
void _velk_iso_abort(void) {
  raise(SIGABRT);
  _velk_abort_end();
}
