#include "random/rand_state.h"

namespace velk {

constinit uint64_t rand_state_bits = 0;

}  // namespace velk
