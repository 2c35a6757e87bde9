/* Signals as ISO C has them: the system sends a program none, so a signal
 * comes only from raise. The default action of each ends the program as
 * abort does (status 1, after the module's exit hook). */
#ifndef _VELK_SIGNAL_H
#define _VELK_SIGNAL_H

#include "_velk_system.h"

typedef int sig_atomic_t;
typedef void (*_velk_signal_handler)(int);

#define SIG_DFL ((_velk_signal_handler)0)
#define SIG_IGN ((_velk_signal_handler)1)
#define SIG_ERR ((_velk_signal_handler)-1)

#define SIGINT 2
#define SIGILL 4
#define SIGABRT 6
#define SIGFPE 8
#define SIGSEGV 11
#define SIGTERM 15
/* Numbers 1 to 31 are accepted; the others give SIG_ERR and EINVAL. */
#define _VELK_NSIG 32

_VELK_BEGIN

/* A handler stays installed while it runs (the same signal raised from it
 * waits until it returns). */
_velk_signal_handler signal(int number, _velk_signal_handler handler);
int raise(int number);

_VELK_END

#endif
