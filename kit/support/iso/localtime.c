#include <time.h>

/* The system knows no time zone: local time is UTC. */
struct tm* localtime(const time_t* t) { return gmtime(t); }
