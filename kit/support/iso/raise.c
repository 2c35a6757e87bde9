#include <signal.h>

#include "../_velk_support.h"

/* A handler stays installed. A signal raised again while its own handler
 * runs waits until the handler returns, then runs it once more. The default
 * action of every signal ends the program as abort does. */
int raise(int number) {
  static unsigned running, pending;
  unsigned bit;
  if (number <= 0 || number >= _VELK_NSIG) return -1;
  bit = 1u << number;
  if (running & bit) {
    pending |= bit;
    return 0;
  }
  do {
    _velk_signal_handler handler = _velk_signal_handlers[number];
    pending &= ~bit;
    if (handler == SIG_IGN) return 0;
    if (handler == SIG_DFL) _velk_abort_end();
    running |= bit;
    handler(number);
    running &= ~bit;
  } while (pending & bit);
  return 0;
}
