/*
 * Converts before subtracting, so the difference can be negative even with an unsigned time_t.
 */
#include <time.h>

double difftime(time_t later, time_t earlier) { return (double)later - (double)earlier; }
