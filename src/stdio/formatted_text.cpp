/*
 * Formats a text into the caller's area or a heap block, and frees only the heap block on
 * destruction.
 */
#include "stdio/formatted_text.h"

namespace velk::stdio {

formatted_text::formatted_text(size_t bound, char* area, size_t area_size, const char* format, va_list args) {
  // An unbounded bound would wrap to 0 here and seem to fit.
  const size_t space = bound + 1;
  if (space <= area_size) {
    // The reserved space ends exactly at the area's end: bound 9 in an area of 64 starts at offset
    // 54.
    text_ = area + (area_size - space);
  } else {
    heap_ = static_cast<char*>(malloc(space));
    // The outcome is still no_memory, its initial value.
    if (heap_ == nullptr) return;
    text_ = heap_;
  }
  length_ = vsprintf(text_, format, args);
  result_ = length_ < 0 ? outcome::refused : outcome::made;
}

formatted_text::~formatted_text() {
  if (heap_ != nullptr) free(heap_);
}

}  // namespace velk::stdio
