#include "stdio/scan_format.h"

namespace velk::stdio {
namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr bool holds(const char* letters, char c) {
  for (; *letters != 0; ++letters)
    if (*letters == c) return true;
  return false;
}

constexpr unsigned bit(size_modifier size) { return 1u << static_cast<unsigned>(size); }

constexpr unsigned kIntegerSizes = bit(size_modifier::none) | bit(size_modifier::hh) | bit(size_modifier::h) |
                                   bit(size_modifier::l) | bit(size_modifier::ll) | bit(size_modifier::q) |
                                   bit(size_modifier::j) |
                                   bit(size_modifier::z) | bit(size_modifier::t) | bit(size_modifier::L);
constexpr unsigned kFloatSizes = bit(size_modifier::none) | bit(size_modifier::l) | bit(size_modifier::L);
constexpr unsigned kTextSizes = bit(size_modifier::none) | bit(size_modifier::l);
constexpr unsigned kNoSize = bit(size_modifier::none);

struct conversion_class {
  const char* letters;
  directive_kind kind;
  unsigned sizes;  // the size modifiers the conversion takes
};

constexpr conversion_class kConversions[] = {
    {"diouxX", directive_kind::number, kIntegerSizes},
    {"aAeEfFgG", directive_kind::number, kFloatSizes},
    {"p", directive_kind::number, kNoSize},
    {"s", directive_kind::word, kTextSizes},
    {"S", directive_kind::word, kNoSize},
    {"c", directive_kind::chars, kTextSizes},
    {"C", directive_kind::chars, kNoSize},
    {"[", directive_kind::set, kTextSizes},
    {"n", directive_kind::count, kIntegerSizes},
    {"%", directive_kind::percent, kNoSize},
};

// An unknown letter, and a size modifier the conversion does not take.
directive_kind kind_of(char conversion, size_modifier size) {
  for (const conversion_class& entry : kConversions)
    if (holds(entry.letters, conversion))
      return (entry.sizes & bit(size)) != 0 ? entry.kind : directive_kind::refused;
  return directive_kind::refused;
}

struct modifier_spelling {
  char first;
  char second;  // 0 for a spelling of one letter
  size_modifier size;
};

// Spellings of two letters first.
constexpr modifier_spelling kModifiers[] = {
    {'h', 'h', size_modifier::hh}, {'l', 'l', size_modifier::ll}, {'h', 0, size_modifier::h},
    {'l', 0, size_modifier::l},    {'j', 0, size_modifier::j},    {'z', 0, size_modifier::z},
    {'t', 0, size_modifier::t},    {'L', 0, size_modifier::L},    {'q', 0, size_modifier::q},
};

size_modifier read_modifier(const char*& p) {
  for (const modifier_spelling& m : kModifiers) {
    if (p[0] != m.first || (m.second != 0 && p[1] != m.second)) continue;
    p += m.second != 0 ? 2 : 1;
    return m.size;
  }
  return size_modifier::none;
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
    for (; holds("*'I", *p); ++p)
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
