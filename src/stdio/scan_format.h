#pragma once

#include "system.h"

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
  refused,  // unknown, unfinished, positional or allocating: the scan ends before it
};

// The size modifiers a conversion may carry. q is the system scanners' other
// name for ll on integers; m, the allocating modifier, is not among them.
enum class size_modifier : unsigned char { none, hh, h, l, ll, q, j, z, t, L };

// A width the module cannot be sure of: it bounds nothing, and %c may take
// fewer characters than it.
constexpr velk::uint32_t kUnknownWidth = ~velk::uint32_t{0};

struct directive {
  const char* begin;      // the directive's first character
  const char* end;        // one past its last
  velk::uint32_t width;   // the most characters it may read; 0 when none is given
  directive_kind kind;
  size_modifier size;
  char conversion;        // conversions: the conversion letter
  bool suppressed;        // conversions: '*' among the flags
};

// The directive that starts at `format`, which is not at its end. The
// grammar is the system scanners': after '%', the flags '*', '\'' and 'I' in
// any order, a width, one size modifier the conversion takes, the conversion.
directive next_directive(const char* format);

// White space as the scanner of the C locale knows it.
constexpr bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace velk::stdio
