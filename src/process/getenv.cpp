#include "velkshim.h"

// The environment holds no variables.
extern "C" char* getenv(const char*) { return nullptr; }
