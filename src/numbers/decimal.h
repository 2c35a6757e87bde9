#pragma once

namespace velk::numbers {

// Decimal text to double: an optional '-', digits, an optional fraction and
// exponent; stops silently at the first character that does not fit.
double decimal_to_double(const char* text);

}  // namespace velk::numbers
