#pragma once

#include "system.h"

namespace velk::stdio {

// The system vsprintf reports lengths as int: no text is longer than this.
inline constexpr size_t max_text_length = __INT_MAX__;

// format_bound's answer for a format it cannot bound: a conversion it does not
// know, or a text that may be longer than max_text_length.
inline constexpr size_t unbounded = ~size_t{0};

// An upper bound of the length, terminating zero not counted, of the text that
// the system vsprintf makes of `format` and `args`. Walks `args` itself, as
// va_arg does: the formatting takes a copy made before.
size_t format_bound(const char* format, va_list args);

}  // namespace velk::stdio
