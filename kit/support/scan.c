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

int _velk_io_scan(const char* text, FILE* stream, const char* format, __gnuc_va_list* args) {
  struct input in;
  size_t at = 0;
  int assigned = 0, converted = 0, hit_end = 0, result;
  in.stream = stream;
  in.more = 0;
  in.pushed = 0;
  if (stream) {
    in.data = in.own;
    in.size = WINDOW;
    in.length = in.from_module = 0;
    in.more = stream->kind == _VELK_FILE;
    if (stream->kind == _VELK_CONSOLE) {
      errno = EBADF;
      stream->failed = 1;
      return EOF;
    }
    /* The window is read from the module: what the buffer holds goes back. */
    _velk_io_drop(stream);
    if (stream->pushed != EOF) {
      in.data[in.length++] = (char)stream->pushed;
      in.pushed = 1;
      stream->pushed = EOF;
    }
    in.data[in.length] = 0;
  } else {
    in.data = (char*)text;
  }
  for (;;) {
    char sub[300], length = 0, conversion;
    const char* directive;
    int suppress = 0, width = 0, used, outcome;
    size_t start, subl;
    void* target = NULL;
    if (*format == 0) break;
    if (isspace((unsigned char)*format)) {
      while (isspace((unsigned char)*format)) format++;
      at = skip_space(&in, at, &hit_end);
      continue;
    }
    if (*format != '%' || format[1] == '%') {
      int c;
      if (*format == '%') {
        format++;
        at = skip_space(&in, at, &hit_end);
      }
      c = peek(&in, at);
      if (c < 0) goto input_failure;
      if (c != (unsigned char)*format) goto done;
      at++;
      format++;
      continue;
    }
    directive = ++format;
    if (*format == '*') {
      suppress = 1;
      format++;
    }
    while (*format >= '0' && *format <= '9') {
      if (width < 100000000) width = width * 10 + (*format - '0');
      format++;
    }
    if ((format[0] == 'h' || format[0] == 'l') && format[1] == format[0]) {
      length = format[0] == 'h' ? 'H' : 'q';
      format += 2;
    } else if (*format == 'h' || *format == 'l' || *format == 'j' || *format == 'z' || *format == 't' ||
               *format == 'L') {
      length = *format++;
    }
    conversion = *format;
    if (conversion == 'n') {
      format++;
      if (!suppress) store_count(length, __builtin_va_arg(*args, void*), at);
      continue;
    }
    if (!is_conversion(conversion)) goto done; /* not a directive of C: the scan ends */
    format++;
    if (conversion == '[') {
      if (*format == '^') format++;
      if (*format == ']') format++;
      while (*format && *format != ']') format++;
      if (*format == 0) goto done;
      format++;
    }
    /* The directive again, as the system scanner is to read it, then %n. */
    subl = (size_t)(format - directive);
    if (subl + 4 > sizeof sub) goto done;
    sub[0] = '%';
    memcpy(sub + 1, directive, subl);
    if (is_float(conversion)) sub[subl] = 'f';
    memcpy(sub + 1 + subl, "%n", 3);
    if (!suppress) target = __builtin_va_arg(*args, void*);
    start = at;
    if (conversion != 'c' && conversion != '[') start = skip_space(&in, start, &hit_end);
    for (;;) {
      used = -1;
      outcome = suppress ? system_scan(in.data + at, sub, &used) : system_scan(in.data + at, sub, target, &used);
      if (used >= 0 ? !reaches_end(&in, at + (size_t)used) : !reaches_end(&in, start + REACH + (size_t)width)) break;
      if (!extend(&in)) break;
    }
    if (used < 0) {
      if (outcome == EOF || peek(&in, start) < 0) goto input_failure;
      at = start + failed_item(&in, start, conversion, width);
      goto done;
    }
    at += (size_t)used;
    /* Every conversion but %c looks at the byte after its item. */
    if (conversion != 'c' && peek(&in, at) < 0) hit_end = 1;
    converted = 1;
    if (!suppress) assigned++;
  }
  goto done;
input_failure:
  if (!converted && assigned == 0) assigned = EOF;
  hit_end = 1;
done:
  result = assigned;
  if (stream) {
    if (hit_end) stream->at_end = 1;
    give_back(&in, at);
  }
  return result;
}
