#pragma once

namespace velk::stdio {

// What a scan directive does with the input, as far as the stream needs to
// know to find how much of it the directive took.
enum class directive_kind : unsigned char {
  space,    // a run of white space: skips any white space, never fails
  literal,  // one ordinary character, matched exactly
  percent,  // %%: skips white space, then matches '%'
  number,   // integer, pointer and floating conversions: skip white space
  word,     // %s: skips white space
  set,      // %[...]: no skipping
  chars,    // %c: no skipping, takes white space too
  count,    // %n: takes nothing
  invalid,  // an unknown or unfinished conversion: the scan stops there
};

struct directive {
  const char* begin;  // the directive's first character
  const char* end;    // one past its last
  const char* body;   // conversions: past '%', any "N$" and any '*'
  directive_kind kind;
};

// The directive that starts at `format`, which is not at its end.
directive next_directive(const char* format);

// White space as the scanner of the C locale knows it.
constexpr bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace velk::stdio
