#pragma once

namespace velk {

// The generator's state, a double in [0, 1); its start value is part of the image.
extern double rand_state;

}  // namespace velk
