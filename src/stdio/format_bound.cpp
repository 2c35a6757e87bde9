#include "stdio/format_bound.h"

#include "stdio/char_class.h"

namespace velk::stdio {
namespace {

// The list as a function receives it (an array type decays to a pointer), so
// that the walk reads the caller's list itself.
using passed_va_list = decltype(+*static_cast<va_list*>(nullptr));

struct arguments {
  passed_va_list& list;
};

enum modifier : unsigned char { plain, hh, h, l, ll, j, z, t, L };

constexpr unsigned admits(modifier m) { return 1u << m; }
constexpr unsigned integer_modifiers =
    admits(plain) | admits(hh) | admits(h) | admits(l) | admits(ll) | admits(j) | admits(z) | admits(t);
constexpr unsigned floating_modifiers = admits(plain) | admits(l) | admits(L);
constexpr unsigned text_modifiers = admits(plain) | admits(l);

// Longer spellings first, so that "hh" is not read as "h".
struct modifier_spelling {
  char first;
  char second;
  modifier value;
};
constexpr modifier_spelling modifier_spellings[] = {
    {'h', 'h', hh}, {'h', 0, h}, {'l', 'l', ll}, {'l', 0, l}, {'j', 0, j}, {'z', 0, z}, {'t', 0, t}, {'L', 0, L},
};

// One conversion specification, as far as its length is concerned.
struct field {
  size_t width;
  size_t precision;
  bool has_precision;
  modifier size;
  unsigned digit_scale;  // of an integer conversion
};

// Room the conversions need beyond their digits.
constexpr size_t sign = 1;
constexpr size_t integer_prefix = 2;                   // "0x", or the 0 of "%#o"
constexpr size_t exponent_part = 7;                    // "e+" and up to five digits
constexpr size_t hex_float_frame = 5 + exponent_part;  // "0x", leading digit, '.', 'p'
constexpr size_t hex_float_digits = 30;                // enough for a 113-bit significand
constexpr size_t non_finite_extra = 32;                // "infinity", "nan(...)" and the like
constexpr size_t null_string = 8;                      // "(null)"
constexpr size_t wide_character_bytes = 16;            // the most bytes one wide character becomes
constexpr size_t default_precision = 6;
constexpr unsigned powers_of_ten = 13;  // 10^1, 10^2, 10^4 ... 10^4096

constexpr size_t larger(size_t a, size_t b) { return a > b ? a : b; }
constexpr size_t smaller(size_t a, size_t b) { return a < b ? a : b; }

// A product that saturates above max_text_length.
constexpr size_t times(size_t count, size_t each) {
  return count > max_text_length / each ? max_text_length + 1 : count * each;
}

size_t precision_or(const field& f, size_t otherwise) { return f.has_precision ? f.precision : otherwise; }

// Integers: every argument is widened to 64 bits; hh and h arrive as int, and
// the narrowing that vsprintf applies never adds digits.
using magnitude_reader = uint64_t (*)(arguments&);

template <class Signed>
uint64_t signed_magnitude(arguments& args) {
  const Signed value = velk_va_arg(args.list, Signed);
  return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

template <class Unsigned>
uint64_t unsigned_value(arguments& args) {
  return static_cast<uint64_t>(velk_va_arg(args.list, Unsigned));
}

static_assert(sizeof(__PTRDIFF_TYPE__) == sizeof(__SIZE_TYPE__));

constexpr magnitude_reader signed_readers[] = {
    signed_magnitude<int>,
    signed_magnitude<int>,
    signed_magnitude<int>,
    signed_magnitude<long>,
    signed_magnitude<long long>,
    signed_magnitude<__INTMAX_TYPE__>,
    signed_magnitude<__PTRDIFF_TYPE__>,
    signed_magnitude<__PTRDIFF_TYPE__>,
};
constexpr magnitude_reader unsigned_readers[] = {
    unsigned_value<unsigned>,      unsigned_value<unsigned>,           unsigned_value<unsigned>,
    unsigned_value<unsigned long>, unsigned_value<unsigned long long>, unsigned_value<__UINTMAX_TYPE__>,
    unsigned_value<__SIZE_TYPE__>, unsigned_value<__SIZE_TYPE__>,
};

// Digits of a value below 2^bits in a base: at most bits / log2(base), which
// the conversion table gives as a multiple of 1/4096, rounded up.
constexpr unsigned digit_scale_shift = 12;
constexpr unsigned octal_scale = 1366;    // 4096 / 3
constexpr unsigned decimal_scale = 1234;  // 4096 * log10(2)
constexpr unsigned hex_scale = 1024;      // 4096 / 4

size_t integer_text(uint64_t magnitude, const field& f) {
  const unsigned bits = magnitude == 0 ? 0 : 64 - static_cast<unsigned>(__builtin_clzll(magnitude));
  const size_t digits = ((bits * f.digit_scale) >> digit_scale_shift) + 1;
  return larger(digits, precision_or(f, 0)) + sign + integer_prefix;
}

// An int, with no modifier or hh or h, is read in line: the common case.
size_t measure_signed(arguments& args, const field& f) {
  return integer_text(f.size <= h ? signed_magnitude<int>(args) : signed_readers[f.size](args), f);
}
size_t measure_unsigned(arguments& args, const field& f) {
  return integer_text(f.size <= h ? unsigned_value<unsigned>(args) : unsigned_readers[f.size](args), f);
}

// Floating point: every argument is read as long double, which holds a double
// exactly.
struct floating {
  long double magnitude;
  bool finite;
};

floating read_floating(arguments& args, const field& f) {
  const long double value = f.size == L ? velk_va_arg(args.list, long double) : velk_va_arg(args.list, double);
  if (value != value || value - value != 0) return {1, false};
  return {value < 0 ? -value : value, true};
}

// Digits before the point of `magnitude` printed in full: the count found by
// dividing down by 10^(2^k), plus one for a division that rounds low and one
// for rounding up (9.5 becomes "10").
size_t integer_digits(long double magnitude) {
  long double powers[powers_of_ten];
  unsigned count = 0;
  for (long double power = 10; count < powers_of_ten && magnitude >= power; power *= power) powers[count++] = power;
  size_t digits = 1;
  while (count-- > 0) {
    if (magnitude >= powers[count]) {
      magnitude /= powers[count];
      digits += size_t{1} << count;
    }
  }
  return digits + 2;
}

size_t floating_extra(const floating& value) { return value.finite ? 0 : non_finite_extra; }

size_t measure_fixed(arguments& args, const field& f) {
  const floating value = read_floating(args, f);
  return sign + integer_digits(value.magnitude) + 1 + precision_or(f, default_precision) + floating_extra(value);
}

size_t measure_exponent(arguments& args, const field& f) {
  const floating value = read_floating(args, f);
  return sign + 2 + precision_or(f, default_precision) + exponent_part + floating_extra(value);
}

// %g prints its significant digits either in the style of %e, or in that of
// %f with at most four zeros after the point.
size_t measure_general(arguments& args, const field& f) {
  const floating value = read_floating(args, f);
  const size_t significant = larger(precision_or(f, default_precision), 1);
  return sign + significant + 1 + exponent_part + 4 + floating_extra(value);
}

size_t measure_hexadecimal(arguments& args, const field& f) {
  const floating value = read_floating(args, f);
  return sign + hex_float_frame + precision_or(f, hex_float_digits) + floating_extra(value);
}

template <class Unit>
size_t units_until_zero(const Unit* text, size_t limit) {
  size_t count = 0;
  while (count < limit && text[count] != 0) ++count;
  return count;
}

// With a precision, at most that many bytes are printed and no more are read.
size_t measure_string(arguments& args, const field& f) {
  if (f.size == l) {
    const auto* text = velk_va_arg(args.list, const __WCHAR_TYPE__*);
    if (text == nullptr) return null_string;
    const size_t limit = precision_or(f, unbounded);
    return smaller(limit, times(units_until_zero(text, limit), wide_character_bytes));
  }
  const auto* text = velk_va_arg(args.list, const char*);
  if (text == nullptr) return null_string;
  return f.has_precision ? units_until_zero(text, f.precision) : strlen(text);
}

// wint_t narrower than int arrives promoted to int.
using wint = __WINT_TYPE__;
using promoted_wint = decltype(wint{} + 0);

size_t measure_character(arguments& args, const field& f) {
  if (f.size == l) {
    static_cast<void>(velk_va_arg(args.list, promoted_wint));
    return wide_character_bytes;
  }
  static_cast<void>(velk_va_arg(args.list, int));
  return 1;
}

size_t measure_pointer(arguments& args, const field& f) {
  static_cast<void>(velk_va_arg(args.list, const void*));
  return larger(2 * sizeof(void*), precision_or(f, 0)) + sign + integer_prefix + 1;
}

size_t measure_count(arguments& args, const field&) {
  static_cast<void>(velk_va_arg(args.list, void*));
  return 0;
}

struct conversion {
  char letter;
  unsigned digit_scale;
  unsigned modifiers;
  size_t (*measure)(arguments&, const field&);
};

constexpr conversion conversions[] = {
    {'d', decimal_scale, integer_modifiers, measure_signed},
    {'i', decimal_scale, integer_modifiers, measure_signed},
    {'u', decimal_scale, integer_modifiers, measure_unsigned},
    {'o', octal_scale, integer_modifiers, measure_unsigned},
    {'x', hex_scale, integer_modifiers, measure_unsigned},
    {'X', hex_scale, integer_modifiers, measure_unsigned},
    {'f', 0, floating_modifiers, measure_fixed},
    {'F', 0, floating_modifiers, measure_fixed},
    {'e', 0, floating_modifiers, measure_exponent},
    {'E', 0, floating_modifiers, measure_exponent},
    {'g', 0, floating_modifiers, measure_general},
    {'G', 0, floating_modifiers, measure_general},
    {'a', 0, floating_modifiers, measure_hexadecimal},
    {'A', 0, floating_modifiers, measure_hexadecimal},
    {'c', 0, text_modifiers, measure_character},
    {'s', 0, text_modifiers, measure_string},
    {'p', 0, admits(plain), measure_pointer},
    {'n', 0, integer_modifiers, measure_count},
};

// For each 7-bit character, one more than the index of its conversion in
// conversions, or 0 when it names none.
struct conversion_index {
  unsigned char of[128];
};

constexpr conversion_index make_conversion_index() {
  conversion_index index{};
  for (unsigned i = 0; i < sizeof conversions / sizeof conversions[0]; ++i) {
    index.of[static_cast<unsigned char>(conversions[i].letter)] = static_cast<unsigned char>(i + 1);
  }
  return index;
}

constexpr conversion_index conversion_by_letter = make_conversion_index();

const conversion* find_conversion(char letter) {
  const auto code = static_cast<unsigned char>(letter);
  if (code >= sizeof conversion_by_letter.of || conversion_by_letter.of[code] == 0) return nullptr;
  return &conversions[conversion_by_letter.of[code] - 1];
}

bool is_flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }

// Digits of a width or precision; saturates above max_text_length.
size_t read_number(const char*& cursor) {
  size_t value = 0;
  for (; is_digit(*cursor); ++cursor) {
    const auto digit = static_cast<size_t>(*cursor - '0');
    value = value > max_text_length / 10 ? max_text_length + 1 : value * 10 + digit;
  }
  return value;
}

modifier read_modifier(const char*& cursor) {
  if (find_conversion(*cursor) != nullptr) return plain;  // the common case: no modifier
  for (const modifier_spelling& m : modifier_spellings) {
    if (cursor[0] != m.first) continue;
    if (m.second == 0) {
      cursor += 1;
      return m.value;
    }
    if (cursor[1] == m.second) {
      cursor += 2;
      return m.value;
    }
  }
  return plain;
}

// Flags, width, precision and modifier of the conversion at `cursor`, which is
// left at its letter; false when they admit no bound.
bool read_field(const char*& cursor, arguments& args, field& f) {
  while (is_flag(*cursor)) ++cursor;
  if (*cursor == '*') {
    ++cursor;
    const int width = velk_va_arg(args.list, int);
    f.width = width < 0 ? 0u - static_cast<unsigned>(width) : static_cast<unsigned>(width);
  } else {
    f.width = read_number(cursor);
  }
  if (*cursor == '.') {
    ++cursor;
    f.has_precision = true;
    if (*cursor == '*') {
      ++cursor;
      const int precision = velk_va_arg(args.list, int);
      f.has_precision = precision >= 0;
      f.precision = f.has_precision ? static_cast<size_t>(precision) : 0;
    } else {
      f.precision = read_number(cursor);
    }
  }
  f.size = read_modifier(cursor);
  return f.width <= max_text_length && f.precision <= max_text_length;
}

// The length of the conversion at `cursor` (just past its '%'), which is left
// after it; unbounded when it cannot be known. A letter right after the '%',
// the common case, has nothing else to read.
size_t measure_conversion(const char*& cursor, arguments& args) {
  field f{};
  const conversion* c = find_conversion(*cursor);
  if (c == nullptr) {
    if (!read_field(cursor, args, f)) return unbounded;
    c = find_conversion(*cursor);
    if (c == nullptr || (c->modifiers & admits(f.size)) == 0) return unbounded;
  }
  ++cursor;
  f.digit_scale = c->digit_scale;
  return larger(f.width, c->measure(args, f));
}

}  // namespace

size_t format_bound(const char* format, va_list args) {
  arguments walk{args};
  size_t total = 0;
  const char* cursor = format;
  while (*cursor != 0) {
    if (*cursor != '%') {
      ++total;
      ++cursor;
    } else if (cursor[1] == '%') {
      ++total;
      cursor += 2;
    } else {
      ++cursor;
      const size_t length = measure_conversion(cursor, walk);
      total = length > max_text_length ? unbounded : total + length;
    }
    if (total > max_text_length) break;
  }
  return total > max_text_length ? unbounded : total;
}

}  // namespace velk::stdio
