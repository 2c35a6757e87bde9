#include "velkshim.h"

// Nothing is stored, so getenv still finds nothing afterwards.
extern "C" int putenv(char*) { return 0; }
