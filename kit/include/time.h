/* The clock of the system: time counts ticks, not seconds of calendar time. */
#ifndef _VELK_TIME_H
#define _VELK_TIME_H

#include "_velk_system.h"

#ifndef VELKSHIM_TIME_T_DEFINED
#define VELKSHIM_TIME_T_DEFINED
typedef unsigned int time_t;
#endif

_VELK_BEGIN

VELKSHIM_API time_t time(time_t* t);

_VELK_END

#endif
