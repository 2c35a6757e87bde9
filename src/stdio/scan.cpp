// The system scanner reads zero-terminated text, never a stream, and cannot
// say how much of it a scan took. So the stream is scanned through a window:
// a zero-terminated copy of the next bytes, small at first and grown until the
// scan provably stopped inside it (or it holds all the rest). How much was
// taken is learnt from a second scan of the same format with every conversion
// suppressed and a %n mark after every directive: the last mark written is
// where the directives that succeeded ended.
#include "stdio/scan.h"

#include "stdio/scan_format.h"

namespace velk::stdio {
namespace {

constexpr int kMarksPerPass = 16;
constexpr velk::uint32_t kFirstWindow = 64;
constexpr velk::uint32_t kWindowGrowth = 4;
constexpr velk::size_t kStackFormat = 256;
constexpr velk::size_t kStackWindow = 1024;

// A buffer on the stack while it is large enough, then on the system heap.
class scratch {
 public:
  scratch(char* stack, velk::size_t size) : stack_(stack), data_(stack), capacity_(size) {}
  ~scratch() {
    if (data_ != stack_) free(data_);
  }
  scratch(const scratch&) = delete;
  scratch& operator=(const scratch&) = delete;

  char* data() const { return data_; }

  bool reserve(velk::size_t size) {
    if (size <= capacity_) return true;
    auto* block = static_cast<char*>(malloc(size));
    if (block == nullptr) return false;
    if (data_ != stack_) free(data_);
    data_ = block;
    capacity_ = size;
    return true;
  }

 private:
  char* stack_;
  char* data_;
  velk::size_t capacity_;
};

// The counting form of a format: its directives with every conversion
// suppressed, each followed by a %n mark, kMarksPerPass marks to a pass, each
// pass a zero-terminated format of its own. The caller's own %n take nothing
// and are left out; an invalid conversion ends the form.
struct counting_form {
  const char* passes;
  int pass_count;
  int marked;          // directives that carry a mark
  bool ends_invalid;   // an invalid conversion follows the last marked one
  bool has_numbers;    // a number conversion is among them
};

// At most 4 characters for each character of the format, and a zero.
velk::size_t counting_form_size(const char* format) { return 4 * strlen(format) + 1; }

char* write_suppressed(const directive& d, char* out) {
  switch (d.kind) {
    case directive_kind::space:
      *out++ = ' ';
      break;
    case directive_kind::literal:
      *out++ = *d.begin;
      break;
    case directive_kind::percent:
      *out++ = '%';
      *out++ = '%';
      break;
    default:
      *out++ = '%';
      *out++ = '*';
      for (const char* p = d.body; p != d.end; ++p) *out++ = *p;
      break;
  }
  *out++ = '%';
  *out++ = 'n';
  return out;
}

counting_form write_counting_form(const char* format, char* out) {
  counting_form form{out, 0, 0, false, false};
  int in_pass = 0;
  while (*format != 0) {
    directive d = next_directive(format);
    format = d.end;
    if (d.kind == directive_kind::count) continue;
    if (d.kind == directive_kind::invalid) {
      form.ends_invalid = true;
      break;
    }
    out = write_suppressed(d, out);
    ++form.marked;
    if (d.kind == directive_kind::number) form.has_numbers = true;
    if (++in_pass == kMarksPerPass) {
      *out++ = 0;
      ++form.pass_count;
      in_pass = 0;
    }
  }
  if (in_pass > 0) {
    *out = 0;
    ++form.pass_count;
  }
  return form;
}

// The caller's directive that carries mark `index`, or the invalid
// conversion after the last mark.
directive marked_directive(const char* format, int index) {
  for (;;) {
    directive d = next_directive(format);
    if (d.kind == directive_kind::invalid) return d;
    format = d.end;
    if (d.kind != directive_kind::count && index-- == 0) return d;
  }
}

int scan_text(const char* text, const char* format, ...) {
  velk::va_list args;
  velk_va_start(args, format);
  int result = vsscanf(text, format, args);
  velk_va_end(args);
  return result;
}

static_assert(kMarksPerPass == 16, "one pointer below for each mark of a pass");

void scan_pass(const char* text, const char* pass, int* m) {
  scan_text(text, pass, m, m + 1, m + 2, m + 3, m + 4, m + 5, m + 6, m + 7, m + 8, m + 9, m + 10, m + 11, m + 12,
            m + 13, m + 14, m + 15);
}

struct progress {
  velk::uint32_t taken;  // characters the completed directives took
  int completed;         // directives that completed
};

progress run_counting_form(const counting_form& form, const char* text) {
  progress done{0, 0};
  const char* pass = form.passes;
  for (int i = 0; i < form.pass_count; ++i) {
    int marks[kMarksPerPass];
    for (int& mark : marks) mark = -1;
    scan_pass(text + done.taken, pass, marks);
    int reached = 0;
    while (reached < kMarksPerPass && marks[reached] >= 0) ++reached;
    if (reached > 0) done.taken += static_cast<velk::uint32_t>(marks[reached - 1]);
    done.completed += reached;
    if (reached < kMarksPerPass) break;
    pass += strlen(pass) + 1;
  }
  return done;
}

constexpr bool is_alnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A number conversion never takes such a character into its item and never
// reads past one: items are made of letters, digits and "_.+-(", closed at
// most by a ')' (as in "nan(...)" or "(nil)").
constexpr bool ends_every_number(unsigned char c) {
  return !(is_alnum(c) || c == '_' || c == '.' || c == '+' || c == '-' || c == '(');
}

bool holds_number_end(const char* text, velk::uint32_t from, velk::uint32_t length) {
  for (velk::uint32_t i = from; i < length; ++i)
    if (ends_every_number(static_cast<unsigned char>(text[i]))) return true;
  return false;
}

struct verdict {
  velk::uint32_t taken;  // where the stream's position goes
  bool settled;          // the scan of the window is the scan of the rest
};

// Scans the window `text` of `length` characters with the counting form and
// judges whether the scan could have read up to the window's end. A directive
// reads at most one character past what it takes, except a number conversion,
// which may read on to a character that ends every number.
verdict judge(const counting_form& form, const char* format, const char* text, velk::uint32_t length, bool whole) {
  progress done = run_counting_form(form, text);
  velk::uint32_t taken = done.taken;
  bool inside = false;  // the scan stopped at a character of the window
  if (done.completed == form.marked && !form.ends_invalid) {
    inside = taken < length;
  } else {
    switch (marked_directive(format, done.completed).kind) {
      case directive_kind::percent:
      case directive_kind::number:
      case directive_kind::word:
        // A failing conversion keeps the white space it skipped.
        while (taken < length && is_space(static_cast<unsigned char>(text[taken]))) ++taken;
        inside = taken < length;
        break;
      case directive_kind::literal:
      case directive_kind::set:
        inside = taken < length;
        break;
      default:  // %c fails only at the end of the text; an invalid one anywhere
        break;
    }
  }
  if (inside && form.has_numbers) inside = holds_number_end(text, taken, length);
  return {taken, whole || inside};
}

}  // namespace

int scan(FILE* stream, const char* format, velk::va_list args) {
  char form_stack[kStackFormat];
  scratch form_space(form_stack, sizeof form_stack);
  if (!form_space.reserve(counting_form_size(format))) return 0;
  const counting_form form = write_counting_form(format, form_space.data());

  char window_stack[kStackWindow];
  scratch window(window_stack, sizeof window_stack);
  const velk::uint32_t rest = remaining(stream);
  velk::uint32_t length = rest < kFirstWindow ? rest : kFirstWindow;
  for (;;) {
    if (!window.reserve(velk::size_t{length} + 1)) return 0;
    char* text = window.data();
    memcpy(text, cursor(stream), length);
    text[length] = 0;
    // A zero byte ends the text for the scanner, as the end of the data does.
    const auto seen = static_cast<velk::uint32_t>(strlen(text));
    const verdict v = judge(form, format, text, seen, length == rest || seen < length);
    if (v.settled) {
      int result = vsscanf(text, format, args);
      stream->position += v.taken;
      return result;
    }
    length = length > rest / kWindowGrowth ? rest : length * kWindowGrowth;
  }
}

}  // namespace velk::stdio
