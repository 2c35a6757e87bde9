#include <errno.h>
#include <signal.h>

#include "../_velk_support.h"

_velk_handler _velk_signal_handlers[32];

_velk_signal_handler signal(int number, _velk_signal_handler handler) {
  _velk_signal_handler previous;
  if (number <= 0 || number >= _VELK_NSIG || handler == SIG_ERR) {
    errno = EINVAL;
    return SIG_ERR;
  }
  previous = _velk_signal_handlers[number];
  _velk_signal_handlers[number] = handler;
  return previous;
}
