#include <ctype.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "_velk_stream.h"

/* The scanf family's scanner. The format is walked here, directive by
 * directive: white space, literal characters, %% and %n are done here; each
 * other conversion goes alone to the system's vsscanf, followed by a %n that
 * says how much it took. The system scanner thus never sees a directive
 * it might read otherwise: %a, %A, %e, %F, %g are given to it as %f, the
 * floating conversion they all are in C99 (so "%as" is a float, then an s).
 *
 * A stream is scanned through a window: a copy of its next bytes, made with
 * the module's fread. A conversion that ends at the window's end, or fails
 * within a short reach of it, is scanned again over a window twice as long,
 * until the file's end; what the scan has not taken goes back with one seek
 * at the end of the call. */

#define WINDOW 256
#define REACH 64 /* how far past its start a conversion may look to fail */

struct input {
  FILE* stream;
  char* data;            /* the window, followed by a zero */
  size_t length;         /* bytes in the window */
  size_t size;           /* room of the window */
  size_t from_module;    /* of them, read from the module's stream */
  int more;              /* the stream may hold more */
  int pushed;            /* the window begins with the pushed byte */
  char own[WINDOW + 1];
};

/* Makes the window longer: 0 when there is nothing more to read. */
static int extend(struct input* in) {
  size_t want, read;
  if (!in->more) return 0;
  if (in->length + WINDOW / 2 > in->size) {
    size_t size = in->size * 2;
    char* bigger = malloc(size + 1);
    if (bigger == NULL) {
      in->more = 0;
      return 0;
    }
    memcpy(bigger, in->data, in->length);
    if (in->data != in->own) free(in->data);
    in->data = bigger;
    in->size = size;
  }
  want = in->size - in->length;
  read = in->stream->kind == _VELK_FILE ? _velk_module_fread(in->data + in->length, 1, want, in->stream->module) : 0;
  in->length += read;
  in->from_module += read;
  in->data[in->length] = 0;
  if (read < want) in->more = 0;
  return read > 0;
}

/* The byte at `at`, reading on as needed: -1 at the end of the input. */
static int peek(struct input* in, size_t at) {
  if (in->stream == NULL) return (unsigned char)in->data[at] ? (unsigned char)in->data[at] : -1;
  while (at >= in->length)
    if (!extend(in)) return -1;
  return (unsigned char)in->data[at];
}

/* The rest of a text has no end the scanner could be kept from. */
static int reaches_end(const struct input* in, size_t at) { return in->stream != NULL && in->more && at >= in->length; }

static size_t skip_space(struct input* in, size_t at, int* hit_end) {
  int c;
  while ((c = peek(in, at)) >= 0 && isspace(c)) at++;
  if (c < 0) *hit_end = 1;
  return at;
}

static void store_count(char length, void* target, size_t count) {
  switch (length) {
    case 'H': *(signed char*)target = (signed char)count; break;
    case 'h': *(short*)target = (short)count; break;
    case 'l': *(long*)target = (long)count; break;
    case 'q': *(long long*)target = (long long)count; break;
    case 'j': *(intmax_t*)target = (intmax_t)count; break;
    case 'z': *(size_t*)target = count; break;
    case 't': *(ptrdiff_t*)target = (ptrdiff_t)count; break;
    default: *(int*)target = (int)count; break;
  }
}

static int system_scan(const char* text, const char* format, ...) {
  __gnuc_va_list args;
  int result;
  __builtin_va_start(args, format);
  result = _velk_system_vsscanf(text, format, args);
  __builtin_va_end(args);
  return result;
}

static int is_float(char c) {
  return c == 'a' || c == 'A' || c == 'e' || c == 'E' || c == 'f' || c == 'F' || c == 'g' || c == 'G';
}

static int is_conversion(char c) {
  return is_float(c) || c == 'd' || c == 'i' || c == 'o' || c == 'u' || c == 'x' || c == 'X' || c == 's' ||
         c == 'c' || c == '[' || c == 'p';
}

static int lower(int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

/* How much of the input a conversion that failed to match has read: the
 * longest part that begins a number of its kind (ISO C: the input item,
 * the first character after it unread). Only a number's can be longer
 * than nothing: a sign; for a floating one also "0x", ".", or the start of
 * "infinity" or "nan". */
static size_t failed_item(struct input* in, size_t at, char conversion, int width) {
  size_t limit = width > 0 ? (size_t)width : (size_t)-1, taken = 0;
  int c = peek(in, at);
  if (conversion == 's' || conversion == 'c' || conversion == '[') return 0;
  if (c == '+' || c == '-') taken = 1;
  if (!is_float(conversion) || taken >= limit) return taken;
  c = peek(in, at + taken);
  if (c == '0' && lower(peek(in, at + taken + 1)) == 'x' && taken + 2 <= limit) {
    taken += 2;
    if (peek(in, at + taken) == '.' && taken < limit) taken++;
  } else if (c == '.') {
    taken++;
  } else {
    static const char* const words[] = {"infinity", "nan"};
    unsigned w;
    for (w = 0; w < 2; w++) {
      size_t k = 0;
      while (words[w][k] && taken + k < limit && lower(peek(in, at + taken + k)) == words[w][k]) k++;
      if (k > 0) return taken + k;
    }
  }
  return taken;
}

/* Where the stream stands after the scan took `taken` bytes of the window. */
static void give_back(struct input* in, size_t taken) {
  FILE* stream = in->stream;
  size_t of_module = taken - (in->pushed && taken > 0);
  if (in->pushed && taken == 0) stream->pushed = (unsigned char)in->data[0];
  if (in->from_module > of_module)
    _velk_module_fseek(stream->module, -(long)(in->from_module - of_module), SEEK_CUR);
  stream->position += of_module;
  if (in->data != in->own) free(in->data);
}

/* A conversion directive: "%[*][width][length]conversion". */
struct directive {
  const char* text; /* after the '%' */
  size_t length_of_text;
  int suppress, width;
  char length, conversion;
};

/* Reads the directive after a '%': 0 when it is not one of C's. */
static int read_directive(const char** format, struct directive* d) {
  const char* at = *format;
  d->text = at;
  d->suppress = d->width = 0;
  d->length = 0;
  if (*at == '*') {
    d->suppress = 1;
    at++;
  }
  for (; *at >= '0' && *at <= '9'; at++)
    if (d->width < 100000000) d->width = d->width * 10 + (*at - '0');
  if ((at[0] == 'h' || at[0] == 'l') && at[1] == at[0]) {
    d->length = at[0] == 'h' ? 'H' : 'q';
    at += 2;
  } else if (*at == 'h' || *at == 'l' || *at == 'j' || *at == 'z' || *at == 't' || *at == 'L') {
    d->length = *at++;
  }
  d->conversion = *at;
  if (d->conversion != 'n' && !is_conversion(d->conversion)) return 0;
  at++;
  if (d->conversion == '[') {
    if (*at == '^') at++;
    if (*at == ']') at++;
    while (*at && *at != ']') at++;
    if (*at == 0) return 0;
    at++;
  }
  d->length_of_text = (size_t)(at - d->text);
  *format = at;
  return 1;
}

/* The directive as the system scanner is to read it, then a %n: 0 when it
 * does not fit in `size`. */
static int system_directive(const struct directive* d, char* out, size_t size) {
  if (d->length_of_text + 4 > size) return 0;
  out[0] = '%';
  memcpy(out + 1, d->text, d->length_of_text);
  if (is_float(d->conversion)) out[d->length_of_text] = 'f';
  memcpy(out + 1 + d->length_of_text, "%n", 3);
  return 1;
}

enum outcome { TAKEN, MISMATCH, INPUT_ENDS };

/* One conversion at *at by the system scanner, over a window long enough
 * for it; *at moves past what it took (for a mismatch, past the part of a
 * number it read). */
static enum outcome convert(struct input* in, const struct directive* d, size_t* at, void* target, int* hit_end) {
  char format[300];
  size_t start = *at;
  int used, result;
  if (!system_directive(d, format, sizeof format)) return MISMATCH;
  if (d->conversion != 'c' && d->conversion != '[') start = skip_space(in, start, hit_end);
  for (;;) {
    const char* from = in->data + *at;
    used = -1;
    result = d->suppress ? system_scan(from, format, &used) : system_scan(from, format, target, &used);
    if (used >= 0 ? !reaches_end(in, *at + (size_t)used) : !reaches_end(in, start + REACH + (size_t)d->width)) break;
    if (!extend(in)) break;
  }
  if (used < 0) {
    if (result == EOF || peek(in, start) < 0) return INPUT_ENDS;
    *at = start + failed_item(in, start, d->conversion, d->width);
    return MISMATCH;
  }
  *at += (size_t)used;
  /* Every conversion but %c looks at the byte after its item. */
  if (d->conversion != 'c' && peek(in, *at) < 0) *hit_end = 1;
  return TAKEN;
}

/* The window of a stream, beginning with a byte given back; 0 for a stream
 * that cannot be read. */
static int open_window(struct input* in, FILE* stream) {
  in->data = in->own;
  in->size = WINDOW;
  in->length = in->from_module = 0;
  in->more = stream->kind == _VELK_FILE;
  if (stream->kind == _VELK_CONSOLE) {
    errno = EBADF;
    stream->failed = 1;
    return 0;
  }
  /* The window is read from the module: what the buffer holds goes back. */
  _velk_io_drop(stream);
  if (stream->pushed != EOF) {
    in->data[in->length++] = (char)stream->pushed;
    in->pushed = 1;
    stream->pushed = EOF;
  }
  in->data[in->length] = 0;
  return 1;
}

int _velk_io_scan(const char* text, FILE* stream, const char* format, __gnuc_va_list* args) {
  struct input in;
  size_t at = 0;
  int assigned = 0, converted = 0, hit_end = 0;
  enum outcome outcome = TAKEN;
  in.stream = stream;
  in.more = 0;
  in.pushed = 0;
  if (stream == NULL)
    in.data = (char*)text;
  else if (!open_window(&in, stream))
    return EOF;
  while (*format && outcome == TAKEN) {
    struct directive d;
    if (isspace((unsigned char)*format)) {
      while (isspace((unsigned char)*format)) format++;
      at = skip_space(&in, at, &hit_end);
    } else if (*format != '%' || format[1] == '%') {
      int c;
      if (*format == '%') {
        format++;
        at = skip_space(&in, at, &hit_end);
      }
      c = peek(&in, at);
      outcome = c < 0 ? INPUT_ENDS : c != (unsigned char)*format ? MISMATCH : TAKEN;
      if (outcome == TAKEN) at++;
      format++;
    } else {
      format++;
      if (!read_directive(&format, &d)) break; /* not a directive of C: the scan ends */
      if (d.conversion == 'n') {
        if (!d.suppress) store_count(d.length, __builtin_va_arg(*args, void*), at);
        continue;
      }
      outcome = convert(&in, &d, &at, d.suppress ? NULL : __builtin_va_arg(*args, void*), &hit_end);
      if (outcome == TAKEN) {
        converted = 1;
        assigned += !d.suppress;
      }
    }
  }
  if (outcome == INPUT_ENDS) {
    hit_end = 1;
    if (!converted) assigned = EOF;
  }
  if (stream) {
    if (hit_end) stream->at_end = 1;
    give_back(&in, at);
  }
  return assigned;
}
