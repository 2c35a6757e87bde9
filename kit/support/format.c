#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "_velk_stream.h"

/* The printf family's formatter. Literal text is copied as it is; %s, %c,
 * %n and the integer conversions are done here; every other conversion is
 * formatted alone by the system's vsprintf, into room sized from its
 * conversion, width and precision, and copied into the sink, which keeps
 * what fits and counts the rest. So no text is written past its buffer, and a directive the system
 * formatter might read otherwise never reaches it: it is written as it
 * stands. */

#define TOO_LARGE (-2) /* a width or precision beyond int */

struct directive {
  char flags[8];
  int width;     /* negative: TOO_LARGE */
  int precision; /* -1: none */
  char length;   /* 0, 'H' (hh), 'h', 'l', 'q' (ll), 'j', 'z', 't', 'L' */
  char conversion;
  int left;      /* the '-' flag */
};

static void put(struct _velk_sink* sink, const char* text, size_t length) {
  sink->total += length;
  while (length > 0 && !sink->failed) {
    size_t room = sink->capacity - sink->used, part;
    if (room == 0) {
      if (sink->flush == NULL || sink->flush(sink) != 0) return;
      continue;
    }
    part = length < room ? length : room;
    memcpy(sink->buffer + sink->used, text, part);
    sink->used += part;
    text += part;
    length -= part;
  }
}

static void pad_with(struct _velk_sink* sink, const char* run, size_t run_length, size_t count) {
  for (; count > run_length; count -= run_length) put(sink, run, run_length);
  put(sink, run, count);
}

static void pad(struct _velk_sink* sink, size_t count) {
  static const char spaces[] = "                                ";
  pad_with(sink, spaces, sizeof spaces - 1, count);
}

static void pad_zeros(struct _velk_sink* sink, size_t count) {
  static const char zeros[] = "00000000000000000000000000000000";
  pad_with(sink, zeros, sizeof zeros - 1, count);
}

/* The text, padded to the width with spaces on the side the flags ask. */
static void put_padded(struct _velk_sink* sink, const struct directive* directive, const char* text, size_t length) {
  size_t width = (size_t)directive->width;
  if (!directive->left && width > length) pad(sink, width - length);
  put(sink, text, length);
  if (directive->left && width > length) pad(sink, width - length);
}

static int has_flag(const struct directive* directive, char flag) {
  return memchr(directive->flags, flag, strlen(directive->flags)) != NULL;
}

/* %d, %i, %o, %u, %x, %X as C99 writes them: the digits, at least
 * `precision` of them (1 by default; none for a zero of precision 0), a
 * sign or "+"/" " for a signed conversion, "0x" for '#' with a nonzero hex
 * value and a leading 0 for '#' with octal; the '0' flag pads with zeros
 * after the sign and prefix when no precision is given and '-' is not. */
static void format_integer(struct _velk_sink* sink, const struct directive* directive, unsigned long long magnitude,
                           int negative) {
  const char* set = directive->conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  unsigned base = directive->conversion == 'o' ? 8 : directive->conversion == 'x' || directive->conversion == 'X' ? 16 : 10;
  int is_signed = directive->conversion == 'd' || directive->conversion == 'i';
  char digits[24], prefix[2];
  size_t count = 0, prefix_length = 0, zeros, body, width = (size_t)directive->width, i;
  int nonzero = magnitude != 0;
  for (; magnitude; magnitude /= base) digits[count++] = set[magnitude % base];
  zeros = directive->precision < 0 ? (count == 0) : (size_t)directive->precision > count ? (size_t)directive->precision - count : 0;
  if (directive->conversion == 'o' && has_flag(directive, '#') && zeros == 0 && (count == 0 || digits[count - 1] != '0'))
    zeros = 1;
  if (is_signed && (negative || has_flag(directive, '+') || has_flag(directive, ' ')))
    prefix[prefix_length++] = negative ? '-' : has_flag(directive, '+') ? '+' : ' ';
  if (base == 16 && nonzero && has_flag(directive, '#')) {
    prefix[prefix_length++] = '0';
    prefix[prefix_length++] = directive->conversion;
  }
  body = prefix_length + zeros + count;
  if (has_flag(directive, '0') && !directive->left && directive->precision < 0 && width > body) {
    zeros += width - body;
    body = width;
  }
  if (!directive->left && width > body) pad(sink, width - body);
  put(sink, prefix, prefix_length);
  pad_zeros(sink, zeros);
  for (i = count; i > 0; i--) put(sink, &digits[i - 1], 1);
  if (directive->left && width > body) pad(sink, width - body);
}

static int is_flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }

static const char* read_number(const char* at, int* value) {
  long long n = 0;
  for (; *at >= '0' && *at <= '9'; at++)
    if (n <= INT32_MAX) n = n * 10 + (*at - '0');
  *value = n > INT32_MAX ? TOO_LARGE : (int)n;
  return at;
}

/* Reads "[flags][width][.precision][length]conversion" after a '%'. */
static const char* read_directive(const char* at, struct directive* directive, __gnuc_va_list* args) {
  unsigned flags = 0;
  directive->left = 0;
  directive->precision = -1;
  directive->length = 0;
  for (; is_flag(*at); at++) {
    if (*at == '-') directive->left = 1;
    if (flags < sizeof directive->flags - 1 && !memchr(directive->flags, *at, flags)) directive->flags[flags++] = *at;
  }
  if (*at == '*') {
    int width = __builtin_va_arg(*args, int);
    at++;
    if (width < 0) {
      directive->left = 1;
      if (!memchr(directive->flags, '-', flags)) directive->flags[flags++] = '-';
      width = width == INT32_MIN ? TOO_LARGE : -width;
    }
    directive->width = width;
  } else {
    at = read_number(at, &directive->width);
  }
  directive->flags[flags] = 0;
  if (*at == '.') {
    at++;
    if (*at == '*') {
      directive->precision = __builtin_va_arg(*args, int);
      if (directive->precision < 0) directive->precision = -1;
      at++;
    } else {
      at = read_number(at, &directive->precision);
      if (directive->precision == TOO_LARGE) directive->width = TOO_LARGE;
    }
  }
  if ((at[0] == 'h' || at[0] == 'l') && at[1] == at[0]) {
    directive->length = at[0] == 'h' ? 'H' : 'q';
    at += 2;
  } else if (*at == 'h' || *at == 'l' || *at == 'j' || *at == 'z' || *at == 't' || *at == 'L') {
    directive->length = *at++;
  }
  directive->conversion = *at;
  return *at ? at + 1 : at;
}

/* One value, formatted by the system: `format` holds one conversion. */
static int system_format(char* out, const char* format, ...) {
  __gnuc_va_list args;
  int length;
  __builtin_va_start(args, format);
  length = vsprintf(out, format, args);
  __builtin_va_end(args);
  return length;
}

/* "%" flags width .precision, then the length and conversion given. */
static void make_format(char* out, const struct directive* directive, const char* length, char conversion) {
  char* at = out;
  const char* flag;
  *at++ = '%';
  for (flag = directive->flags; *flag; flag++) *at++ = *flag;
  if (directive->width > 0) at += system_format(at, "%d", directive->width);
  if (directive->precision >= 0) at += system_format(at, ".%d", directive->precision);
  while (*length) *at++ = *length++;
  *at++ = conversion;
  *at = 0;
}

static void store_count(const struct directive* directive, void* target, unsigned long long count) {
  switch (directive->length) {
    case 'H': *(signed char*)target = (signed char)count; break;
    case 'h': *(short*)target = (short)count; break;
    case 'l': *(long*)target = (long)count; break;
    case 'q': *(long long*)target = (long long)count; break;
    case 'j': *(intmax_t*)target = (intmax_t)count; break;
    case 'z': *(size_t*)target = (size_t)count; break;
    case 't': *(ptrdiff_t*)target = (ptrdiff_t)count; break;
    default: *(int*)target = (int)count; break;
  }
}

static long long signed_argument(const struct directive* directive, __gnuc_va_list* args) {
  switch (directive->length) {
    case 'H': return (signed char)__builtin_va_arg(*args, int);
    case 'h': return (short)__builtin_va_arg(*args, int);
    case 'l': return __builtin_va_arg(*args, long);
    case 'q': return __builtin_va_arg(*args, long long);
    case 'j': return __builtin_va_arg(*args, intmax_t);
    case 'z': return (long long)__builtin_va_arg(*args, size_t);
    case 't': return __builtin_va_arg(*args, ptrdiff_t);
    default: return __builtin_va_arg(*args, int);
  }
}

static unsigned long long unsigned_argument(const struct directive* directive, __gnuc_va_list* args) {
  switch (directive->length) {
    case 'H': return (unsigned char)__builtin_va_arg(*args, unsigned);
    case 'h': return (unsigned short)__builtin_va_arg(*args, unsigned);
    case 'l': return __builtin_va_arg(*args, unsigned long);
    case 'q': return __builtin_va_arg(*args, unsigned long long);
    case 'j': return __builtin_va_arg(*args, uintmax_t);
    case 'z': return __builtin_va_arg(*args, size_t);
    case 't': return (unsigned long long)__builtin_va_arg(*args, ptrdiff_t);
    default: return __builtin_va_arg(*args, unsigned);
  }
}

static size_t text_length(const char* text, int precision) {
  size_t length = 0;
  if (precision < 0) return strlen(text);
  while (length < (size_t)precision && text[length]) length++;
  return length;
}

/* %lc and %ls in the C locale: a wide character below 0x80 is that byte,
 * any other has no multibyte form (EILSEQ, and the call fails). The
 * characters are the system's wchar_t, whatever width the host's own
 * formatter would expect, so they are written here. */
static int put_wide(struct _velk_sink* sink, const struct directive* directive, const wchar_t* text, int precision) {
  size_t length = 0, width = (size_t)directive->width, i;
  for (; (precision < 0 || length < (size_t)precision) && text[length]; length++)
    if ((unsigned long)text[length] >= 0x80) {
      errno = EILSEQ;
      return -1;
    }
  if (!directive->left && width > length) pad(sink, width - length);
  for (i = 0; i < length; i++) {
    char c = (char)text[i];
    put(sink, &c, 1);
  }
  if (directive->left && width > length) pad(sink, width - length);
  return 0;
}

static int put_wide_character(struct _velk_sink* sink, const struct directive* directive, wchar_t c) {
  wchar_t text[2] = {c, 0};
  if (c == 0) {
    /* The null wide character is one zero byte. */
    size_t width = (size_t)directive->width;
    if (!directive->left && width > 1) pad(sink, width - 1);
    put(sink, "", 1);
    if (directive->left && width > 1) pad(sink, width - 1);
    return 0;
  }
  return put_wide(sink, directive, text, -1);
}

/* How long the system's text of one conversion can be, its zero aside:
 * the digits of the largest value, a sign, a prefix, an exponent, the
 * precision, and the width when that is more. */
static size_t bound_of(const struct directive* directive) {
  size_t precision = directive->precision < 0 ? 6 : (size_t)directive->precision, core;
  switch (directive->conversion) {
    case 'f': case 'F':
      core = precision + (directive->length == 'L' ? 4940 : 320);
      break;
    case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
      core = precision + 48;
      break;
    default: /* integers and pointers */
      core = precision + 48;
      break;
  }
  return (size_t)directive->width > core ? (size_t)directive->width : core;
}

/* A conversion formatted by the system (%p, the floating ones) into `room`
 * (of `size` bytes, or a block from the heap when the conversion may need
 * more): its length, or -1. */
static int format_one(struct _velk_sink* sink, const struct directive* directive, __gnuc_va_list* args, char* room, size_t size) {
  static const char* const lengths[] = {"", "L"};
  char format[48];
  char* out = room;
  size_t need;
  int length;
  long double long_value = 0;
  double double_value = 0;
  void* pointer = NULL;
  switch (directive->conversion) {
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
      if (directive->length == 'L')
        long_value = __builtin_va_arg(*args, long double);
      else
        double_value = __builtin_va_arg(*args, double);
      make_format(format, directive, lengths[directive->length == 'L'], directive->conversion);
      break;
    default:
      pointer = __builtin_va_arg(*args, void*);
      make_format(format, directive, lengths[0], 'p');
      break;
  }
  need = bound_of(directive) + 1;
  if (need > size) {
    out = malloc(need);
    if (out == NULL) {
      errno = ENOMEM;
      return -1;
    }
  }
  switch (directive->conversion) {
    case 'p': length = system_format(out, format, pointer); break;
    default:
      length = directive->length == 'L' ? system_format(out, format, long_value) : system_format(out, format, double_value);
      break;
  }
  if (length < 0)
    errno = EILSEQ;
  else
    put(sink, out, (size_t)length);
  if (out != room) free(out);
  return length;
}

int _velk_io_format(struct _velk_sink* sink, const char* format, __gnuc_va_list* args) {
  char room[512];
  while (*format) {
    const char* start = format;
    struct directive directive;
    while (*format && *format != '%') format++;
    put(sink, start, (size_t)(format - start));
    if (*format == 0) break;
    start = format;
    format = read_directive(format + 1, &directive, args);
    if (directive.width == TOO_LARGE) {
      errno = EOVERFLOW;
      return -1;
    }
    switch (directive.conversion) {
      case '%':
        put(sink, "%", 1);
        break;
      case 'n':
        store_count(&directive, __builtin_va_arg(*args, void*), sink->total);
        break;
      case 'c':
        if (directive.length == 'l') {
          /* wint_t comes promoted to int or is unsigned int. */
          if (put_wide_character(sink, &directive, (wchar_t)__builtin_va_arg(*args, unsigned)) < 0) return -1;
        } else {
          char c = (char)__builtin_va_arg(*args, int);
          put_padded(sink, &directive, &c, 1);
        }
        break;
      case 's':
        if (directive.length == 'l') {
          const wchar_t* text = __builtin_va_arg(*args, const wchar_t*);
          if (put_wide(sink, &directive, text == NULL ? L"(null)" : text, directive.precision) < 0) return -1;
        } else {
          const char* text = __builtin_va_arg(*args, const char*);
          if (text == NULL) text = "(null)";
          put_padded(sink, &directive, text, text_length(text, directive.precision));
        }
        break;
      case 'd': case 'i': {
        long long value = signed_argument(&directive, args);
        format_integer(sink, &directive, value < 0 ? 0 - (unsigned long long)value : (unsigned long long)value, value < 0);
        break;
      }
      case 'o': case 'u': case 'x': case 'X':
        format_integer(sink, &directive, unsigned_argument(&directive, args), 0);
        break;
      case 'p':
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        if (format_one(sink, &directive, args, room, sizeof room) < 0) return -1;
        break;
      default:
        /* Not a conversion of C: written as it stands. */
        put(sink, start, (size_t)(format - start));
        break;
    }
  }
  if (sink->failed) return -1;
  if (sink->total > INT32_MAX) {
    errno = EOVERFLOW;
    return -1;
  }
  return (int)sink->total;
}
