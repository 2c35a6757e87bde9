/*
 * Defines one int of static storage, so it is zero at program start.
 */
#include <errno.h>

int _velk_errno;
