#pragma once

#include "system.h"

namespace velk::stdio {

// The console receives the text as literal bytes up to its zero: none of its
// characters is read as a conversion.
inline void write_console(const char* text) { printf("%s", text); }

// Writes the low byte of `c` as a one-character text; a zero byte writes
// nothing. Returns `c` as passed.
inline int put_char(int c) {
  const char text[2] = {static_cast<char>(c & 0xff), 0};
  if (text[0] != 0) write_console(text);
  return c;
}

}  // namespace velk::stdio
