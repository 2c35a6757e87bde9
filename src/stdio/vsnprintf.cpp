#include "assert_stop/assert_stop.h"
#include "stdio/formatted_text.h"
#include "system.h"
#include "velkshim.h"

namespace {

// Texts whose bound fits here are made on the stack, longer ones on the heap.
constexpr velk::size_t stack_scratch_size = 512;

}  // namespace

// The text is made in scratch space first and stored only when it fits in
// `size` bytes with its terminating zero; anything else ends the process.
extern "C" int vsnprintf(char* buffer, size_t size, const char* format, va_list args) {
  using velk::stdio::formatted_text;
  char scratch[stack_scratch_size];
  const formatted_text formatted(scratch, sizeof scratch, format, args);
  const bool fits =
      formatted.result() == formatted_text::outcome::made && static_cast<velk::size_t>(formatted.length()) < size;
  if (!fits) VELK_ASSERT_STOP("stdio", "len < size");
  memcpy(buffer, formatted.text(), static_cast<velk::size_t>(formatted.length()) + 1);
  return formatted.length();
}
