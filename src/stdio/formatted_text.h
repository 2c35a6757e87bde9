#pragma once

#include "system.h"

namespace velk::stdio {

// A text made by the system vsprintf in space of exactly its bound plus the
// terminating zero: the tail of the caller's area when it fits there, else a
// heap block. A bound too small would make vsprintf run off the end of either.
class formatted_text {
 public:
  enum class outcome : unsigned char { made, no_memory, refused };

  // `bound` is format_bound's answer for `format` and `args`, never unbounded.
  formatted_text(size_t bound, char* area, size_t area_size, const char* format, va_list args);
  ~formatted_text();
  formatted_text(const formatted_text&) = delete;
  formatted_text& operator=(const formatted_text&) = delete;

  outcome result() const { return result_; }
  // Valid when result() is made.
  const char* text() const { return text_; }
  int length() const { return length_; }

 private:
  char* text_ = nullptr;
  char* heap_ = nullptr;
  int length_ = 0;
  outcome result_ = outcome::no_memory;
};

}  // namespace velk::stdio
