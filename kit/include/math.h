/* Floating-point helpers of the system. */
#ifndef _VELK_MATH_H
#define _VELK_MATH_H

#include "_velk_system.h"

_VELK_BEGIN

VELKSHIM_API double fabs(double x);
VELKSHIM_API double fmod(double x, double y);
VELKSHIM_API double frexp(double x, int* exponent);

_VELK_END

#endif
