#include "stdio/scan_format.h"

#include "stdio/char_class.h"

namespace velk::stdio {
namespace {

constexpr unsigned bit(size_modifier size) { return 1u << static_cast<unsigned>(size); }

constexpr unsigned kIntegerSizes = bit(size_modifier::none) | bit(size_modifier::hh) | bit(size_modifier::h) |
                                   bit(size_modifier::l) | bit(size_modifier::ll) | bit(size_modifier::q) |
                                   bit(size_modifier::j) | bit(size_modifier::z) | bit(size_modifier::t) |
                                   bit(size_modifier::L);
constexpr unsigned kFloatSizes = bit(size_modifier::none) | bit(size_modifier::l) | bit(size_modifier::L);
constexpr unsigned kTextSizes = bit(size_modifier::none) | bit(size_modifier::l);
constexpr unsigned kNoSize = bit(size_modifier::none);

struct conversion_class {
  directive_kind kind;
  unsigned sizes;  // the size modifiers the conversion takes
};

constexpr conversion_class kRefused{directive_kind::refused, 0};

conversion_class class_of(char conversion) {
  switch (conversion) {
    case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
      return {directive_kind::number, kIntegerSizes};
    case 'a': case 'A': case 'e': case 'E': case 'f': case 'F': case 'g': case 'G':
      return {directive_kind::number, kFloatSizes};
    case 'p':
      return {directive_kind::number, kNoSize};
    case 's':
      return {directive_kind::word, kTextSizes};
    case 'S':
      return {directive_kind::word, kNoSize};
    case 'c':
      return {directive_kind::chars, kTextSizes};
    case 'C':
      return {directive_kind::chars, kNoSize};
    case '[':
      return {directive_kind::set, kTextSizes};
    case 'n':
      return {directive_kind::count, kIntegerSizes};
    case '%':
      return {directive_kind::percent, kNoSize};
    default:
      return kRefused;
  }
}

// An unknown letter, and a size modifier the conversion does not take.
directive_kind kind_of(char conversion, size_modifier size) {
  const conversion_class entry = class_of(conversion);
  return (entry.sizes & bit(size)) != 0 ? entry.kind : directive_kind::refused;
}

// One size modifier at most; q is ll to the system scanners. m, the
// allocating modifier, is none of them.
size_modifier read_modifier(const char*& p) {
  const char c = *p;
  switch (c) {
    case 'h':
    case 'l':
      ++p;
      if (*p != c) return c == 'h' ? size_modifier::h : size_modifier::l;
      ++p;
      return c == 'h' ? size_modifier::hh : size_modifier::ll;
    case 'q':
      ++p;
      return size_modifier::q;
    case 'j':
      ++p;
      return size_modifier::j;
    case 'z':
      ++p;
      return size_modifier::z;
    case 't':
      ++p;
      return size_modifier::t;
    case 'L':
      ++p;
      return size_modifier::L;
    default:
      return size_modifier::none;
  }
}

constexpr velk::uint32_t kWidthLimit = 1u << 30;

// A width past the limit is one no window reaches.
velk::uint32_t read_width(const char*& p) {
  velk::uint32_t width = 0;
  for (; is_digit(*p); ++p)
    if (width < kWidthLimit) width = width * 10 + static_cast<velk::uint32_t>(*p - '0');
  return width < kWidthLimit ? width : kUnknownWidth;
}

// Past the scan set whose text starts right after '['; null when it is not
// closed. A ']' first in the set (after any '^') is a member.
const char* past_set(const char* p) {
  if (*p == '^') ++p;
  if (*p == ']') ++p;
  while (*p != 0 && *p != ']') ++p;
  return *p == ']' ? p + 1 : nullptr;
}

directive conversion(const char* begin) {
  directive d{begin, begin + 1, 0, directive_kind::refused, size_modifier::none, 0, false};
  const char* p = begin + 1;
  if (is_digit(*p)) {
    d.width = read_width(p);
    if (*p == '$') return d;  // positional arguments are not supported
  } else {
    for (; *p == '*' || *p == '\'' || *p == 'I'; ++p)
      if (*p == '*') d.suppressed = true;
    // "I" before digits is a size to one of the system scanners ("%I64d"):
    // those digits may be no width at all.
    const bool size_like = p[-1] == 'I' && is_digit(*p);
    d.width = read_width(p);
    if (size_like) d.width = kUnknownWidth;
  }
  d.size = read_modifier(p);
  d.conversion = *p;
  if (*p == 0) {
    d.end = p;
    return d;
  }
  d.kind = kind_of(*p++, d.size);
  if (d.kind == directive_kind::set) {
    p = past_set(p);
    if (p == nullptr) {
      d.kind = directive_kind::refused;
      return d;
    }
  }
  d.end = p;
  return d;
}

}  // namespace

directive next_directive(const char* format) {
  if (is_space(static_cast<unsigned char>(*format))) {
    const char* end = format;
    while (is_space(static_cast<unsigned char>(*end))) ++end;
    return {format, end, 0, directive_kind::space, size_modifier::none, 0, false};
  }
  if (*format == '%') return conversion(format);
  return {format, format + 1, 0, directive_kind::literal, size_modifier::none, *format, false};
}

}  // namespace velk::stdio
