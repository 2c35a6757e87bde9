#include "random/rand_state.h"

namespace velk {

constinit double rand_state = 0.314159265359;

}  // namespace velk
