#include "assert_stop/assert_stop.h"
#include "stdio/format_bound.h"
#include "stdio/formatted_text.h"
#include "system.h"
#include "velkshim.h"

namespace {

using velk::size_t;
using velk::stdio::formatted_text;

// Texts whose bound fits here are made on the stack, longer ones on the heap.
constexpr size_t stack_scratch_size = 512;

// The bound and its zero fit in the buffer: the text is made there directly.
int made_in_place(char* buffer, const char* format, va_list args) {
  const int length = vsprintf(buffer, format, args);
  if (length < 0) VELK_ASSERT_STOP("stdio", "len >= 0");
  return length;
}

// The text may not fit: it is made in scratch space, and its exact length
// decides between storing it and stopping.
[[gnu::noinline]] int made_in_scratch(char* buffer, size_t size, size_t bound, const char* format, va_list args) {
  char scratch[stack_scratch_size];
  const formatted_text formatted(bound, scratch, sizeof scratch, format, args);
  if (formatted.result() == formatted_text::outcome::no_memory) VELK_ASSERT_STOP("stdio", "scratch allocated");
  if (formatted.result() == formatted_text::outcome::refused) VELK_ASSERT_STOP("stdio", "len >= 0");
  const auto length = static_cast<size_t>(formatted.length());
  if (length >= size) VELK_ASSERT_STOP("stdio", "len < size");
  memcpy(buffer, formatted.text(), length + 1);
  return formatted.length();
}

}  // namespace

// The text is stored only when it fits in `size` bytes with its terminating
// zero; anything else ends the process, and nothing is stored before.
extern "C" int vsnprintf(char* buffer, size_t size, const char* format, va_list args) {
  va_list text_args;
  velk_va_copy(text_args, args);
  const size_t bound = velk::stdio::format_bound(format, args);
  if (bound == velk::stdio::unbounded) VELK_ASSERT_STOP("stdio", "text bounded");
  const int length = bound < size ? made_in_place(buffer, format, text_args)
                                  : made_in_scratch(buffer, size, bound, format, text_args);
  velk_va_end(text_args);
  return length;
}
