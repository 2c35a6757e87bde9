#include "assert_stop/assert_stop.h"
#include "stdio/console.h"
#include "stdio/format_bound.h"
#include "stdio/formatted_text.h"
#include "system.h"
#include "velkshim.h"

namespace {

// Texts whose bound fits here are made on the stack, longer ones on the heap
// and still written whole.
constexpr velk::size_t console_text_capacity = 4096 + 900;

}  // namespace

// Every stream is the console here: a stream from fopen cannot be written.
extern "C" int vfprintf(FILE*, const char* format, va_list args) {
  using velk::stdio::formatted_text;
  va_list text_args;
  velk_va_copy(text_args, args);
  const velk::size_t bound = velk::stdio::format_bound(format, args);
  if (bound == velk::stdio::unbounded) VELK_ASSERT_STOP("stdio", "text bounded");
  char area[console_text_capacity];
  const formatted_text formatted(bound, area, sizeof area, format, text_args);
  velk_va_end(text_args);
  switch (formatted.result()) {
    case formatted_text::outcome::made:
      break;
    case formatted_text::outcome::refused:
      return 0;
    case formatted_text::outcome::no_memory:
      VELK_ASSERT_STOP("stdio", "scratch allocated");
  }
  if (!velk::stdio::write_console(formatted.text())) return EOF;
  return static_cast<int>(strlen(formatted.text()));
}
