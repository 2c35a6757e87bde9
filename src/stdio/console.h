#pragma once

#include "system.h"
#include "velkshim.h"

namespace velk::stdio {

// The console receives the text as literal bytes up to its zero: none of its
// characters is read as a conversion. False when the system printf reports a
// failure.
inline bool write_console(const char* text) { return printf("%s", text) >= 0; }

// Writes the low byte of `c` as a one-character text; a zero byte writes
// nothing. Returns `c` as passed, or EOF when the write failed.
inline int put_char(int c) {
  const char text[2] = {static_cast<char>(c & 0xff), 0};
  if (text[0] != 0 && !write_console(text)) return EOF;
  return c;
}

}  // namespace velk::stdio
