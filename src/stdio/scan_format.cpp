#include "stdio/scan_format.h"

namespace velk::stdio {
namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr bool holds(const char* letters, char c) {
  for (; *letters != 0; ++letters)
    if (*letters == c) return true;
  return false;
}

struct conversion_class {
  const char* letters;
  directive_kind kind;
};

constexpr conversion_class kConversions[] = {
    {"diouxXpaAeEfFgG", directive_kind::number},
    {"sS", directive_kind::word},
    {"cC", directive_kind::chars},
    {"[", directive_kind::set},
    {"n", directive_kind::count},
    {"%", directive_kind::percent},
};

directive_kind kind_of(char conversion) {
  for (const conversion_class& entry : kConversions)
    if (holds(entry.letters, conversion)) return entry.kind;
  return directive_kind::invalid;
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
  const char* p = begin + 1;
  const char* digits = p;
  while (is_digit(*digits)) ++digits;
  if (digits != p && *digits == '$') p = digits + 1;
  if (*p == '*') ++p;
  const char* body = p;
  while (holds("'I", *p)) ++p;
  while (is_digit(*p)) ++p;
  while (holds("hlLqjztm", *p)) ++p;
  if (*p == 0) return {begin, p, body, directive_kind::invalid};
  directive_kind kind = kind_of(*p++);
  if (kind == directive_kind::set) {
    const char* end = past_set(p);
    if (end == nullptr) {
      while (*p != 0) ++p;
      return {begin, p, body, directive_kind::invalid};
    }
    p = end;
  }
  return {begin, p, body, kind};
}

}  // namespace

directive next_directive(const char* format) {
  if (is_space(static_cast<unsigned char>(*format))) {
    const char* end = format;
    while (is_space(static_cast<unsigned char>(*end))) ++end;
    return {format, end, nullptr, directive_kind::space};
  }
  if (*format == '%') return conversion(format);
  return {format, format + 1, nullptr, directive_kind::literal};
}

}  // namespace velk::stdio
