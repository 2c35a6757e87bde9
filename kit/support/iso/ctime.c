/*
 * Returns asctime's static buffer, so the next call of either overwrites the text.
 */
#include <time.h>

char* ctime(const time_t* t) { return asctime(localtime(t)); }
