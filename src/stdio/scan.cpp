// The system scanner reads zero-terminated text, never a stream, and cannot
// say how much of it a scan took. So the stream is scanned through a window:
// a zero-terminated copy of the next bytes, small at first and grown only when
// a scan could have read up to its end. The caller's format runs with a %tn
// mark after every directive (a count as wide as the address space, so exact
// past 2 GiB wherever a window can be that large); the marks tell where each
// directive ended, and every directive's own conversion and width tell how
// far past that it may have looked. The format runs a pass of directives at a
// time, the caller's pointers and the marks handed over explicitly, so one
// scan of the window both assigns the values and counts what they took.
#include "stdio/scan.h"

#include "stdio/char_class.h"
#include "stdio/scan_format.h"

namespace velk::stdio {
namespace {

constexpr int kSlotsPerPass = 32;
constexpr velk::uint32_t kFirstWindow = 64;
constexpr velk::uint32_t kWindowGrowth = 4;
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

// One directive of the caller's format as the scan runs it.
struct step {
  void* target;  // the caller's pointer; null when the directive assigns nothing
  char* spelled;  // the directive in its pass, followed by its mark
  velk::uint32_t width;
  directive_kind kind;
  size_modifier size;
  char conversion;
  bool ends_pass : 1;
  bool assigns : 1;
};

// The caller's format up to its end or its first refused directive, each
// directive followed by a %tn mark, cut into passes of at most kSlotsPerPass
// pointers, each pass a zero-terminated format of its own. The caller's own
// %n become marks, written by the module.
struct scan_form {
  step* steps;
  int step_count;
  const char* passes;
};

constexpr char kMark[] = "%tn";
using mark = __PTRDIFF_TYPE__;

// The steps, then for each character of the format at most itself, a mark
// and the end of a pass.
constexpr velk::size_t form_size(velk::size_t format_length) {
  return format_length * (sizeof(step) + sizeof kMark + 1) + 1;
}

bool assigns(const directive& d) {
  switch (d.kind) {
    case directive_kind::number:
    case directive_kind::word:
    case directive_kind::set:
    case directive_kind::chars:
    case directive_kind::count:
      return !d.suppressed;
    default:
      return false;
  }
}

char* write_marked(const directive& d, char* out) {
  switch (d.kind) {
    case directive_kind::space:
      *out++ = ' ';
      break;
    case directive_kind::count:
      break;
    default:
      for (const char* p = d.begin; p != d.end; ++p) *out++ = *p;
      break;
  }
  __builtin_memcpy(out, kMark, sizeof kMark - 1);
  return out + sizeof kMark - 1;
}

[[gnu::noinline]] scan_form build_form(const char* format, velk::size_t format_length, char* space) {
  auto* steps = reinterpret_cast<step*>(space);
  char* out = space + format_length * sizeof(step);
  scan_form form{steps, 0, out};
  int slots = 0;
  while (*format != 0) {
    const directive d = next_directive(format);
    format = d.end;
    if (d.kind == directive_kind::refused) break;
    if (d.kind == directive_kind::count && d.suppressed) continue;
    const bool assigning = assigns(d);
    const int needed = assigning && d.kind != directive_kind::count ? 2 : 1;
    if (slots + needed > kSlotsPerPass) {
      *out++ = 0;
      steps[form.step_count - 1].ends_pass = true;
      slots = 0;
    }
    slots += needed;
    steps[form.step_count++] = step{nullptr, out, d.width, d.kind, d.size, d.conversion, false, assigning};
    out = write_marked(d, out);
  }
  if (form.step_count > 0) {
    *out = 0;
    steps[form.step_count - 1].ends_pass = true;
  }
  return form;
}

int scan_text(const char* text, const char* format, ...) {
  velk::va_list args;
  velk_va_start(args, format);
  int result = vsscanf(text, format, args);
  velk_va_end(args);
  return result;
}

static_assert(kSlotsPerPass == 32, "one pointer below for each slot of a pass");

// Hands on as few pointers as the pass takes, in steps of the calls below.
int scan_pass(const char* text, const char* pass, void** s, int used) {
  int given = used <= 4 ? 4 : used <= 8 ? 8 : 32;
  for (int i = used; i < given; ++i) s[i] = nullptr;
  switch (given) {
    case 4:
      return scan_text(text, pass, s[0], s[1], s[2], s[3]);
    case 8:
      return scan_text(text, pass, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    default:
      return scan_text(text, pass, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11],
                       s[12], s[13], s[14], s[15], s[16], s[17], s[18], s[19], s[20], s[21], s[22], s[23], s[24],
                       s[25], s[26], s[27], s[28], s[29], s[30], s[31]);
  }
}

constexpr bool is_octal(char c) { return c >= '0' && c <= '7'; }
constexpr bool is_hex(char c) { return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'f'); }
constexpr bool is_name(char c) { return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'z') || c == '_'; }

using window_index = velk::uint32_t;

window_index skip_space(const char* text, window_index at, window_index length) {
  while (at < length && is_space(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

template <class Member>
window_index run_of(Member member, const char* text, window_index at, window_index length) {
  while (at < length && member(text[at])) ++at;
  return at;
}

window_index past_sign(const char* text, window_index at, window_index length) {
  return at < length && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

// Past the longest start of `word` (lower case) at `at`, in either case.
window_index past_word(const char* word, const char* text, window_index at, window_index length) {
  while (at < length && *word != 0 && lower(text[at]) == *word) ++at, ++word;
  return at;
}

window_index past_hex_prefix(const char* text, window_index at, window_index length) {
  return at + 1 < length && text[at] == '0' && lower(text[at + 1]) == 'x' ? at + 2 : at;
}

// Where a number conversion that reads from `at` meets the first character
// that cannot continue its item: the scanner reads no further than that
// character. "nan(...)" and "(nil)" count with their closing parenthesis.
window_index integer_end(char conversion, const char* text, window_index at, window_index length) {
  at = past_sign(text, at, length);
  if (conversion == 'p' && at < length && text[at] == '(') return past_word("(nil)", text, at, length);
  if (conversion == 'o') return run_of(is_octal, text, at, length);
  if (conversion == 'd' || conversion == 'u') return run_of(is_digit, text, at, length);
  const window_index digits = past_hex_prefix(text, at, length);
  if (digits != at || conversion != 'i') return run_of(is_hex, text, digits, length);
  // %i without "0x": a leading zero makes the number octal, read up to the first 8 or 9.
  return at < length && text[at] == '0' ? run_of(is_octal, text, at, length) : run_of(is_digit, text, at, length);
}

window_index float_end(const char* text, window_index at, window_index length) {
  at = past_sign(text, at, length);
  if (at < length && lower(text[at]) == 'i') return past_word("infinity", text, at, length);
  if (at < length && lower(text[at]) == 'n') {
    window_index end = past_word("nan", text, at, length);
    if (end != at + 3 || end == length || text[end] != '(') return end;
    end = run_of(is_name, text, end + 1, length);
    return end < length && text[end] == ')' ? end + 1 : end;
  }
  const window_index digits = past_hex_prefix(text, at, length);
  const bool hex = digits != at;
  const auto digit = [hex](char c) { return hex ? is_hex(c) : is_digit(c); };
  window_index end = run_of(digit, text, digits, length);
  if (end < length && text[end] == '.') end = run_of(digit, text, end + 1, length);
  if (end < length && lower(text[end]) == (hex ? 'p' : 'e'))
    end = run_of(is_digit, text, past_sign(text, end + 1, length), length);
  return end;
}

bool is_float(char conversion) { return lower(conversion) == 'a' || (lower(conversion) >= 'e' && lower(conversion) <= 'g'); }

bool is_wide(const step& s) { return s.size == size_modifier::l || s.conversion == 'S' || s.conversion == 'C'; }

// The most bytes the scanner reads for one character of any locale.
constexpr window_index kLongestCharacter = 16;

// A probe scan over a copy of the `bytes` bytes at `at`: with the step, its
// own directive (which then ends in its mark), else "%lc%tn". The count the
// mark got, or -1 when the probe did not get that far.
mark probe(const step* s, const char* text, window_index at, window_index bytes) {
  char copy[kLongestCharacter + 1];
  memcpy(copy, text + at, bytes);
  copy[bytes] = 0;
  char one_character[] = "%lc%tn";
  char* format = s != nullptr ? s->spelled : one_character;
  char* past_mark = format + (next_directive(format).end - format) + sizeof kMark - 1;
  const char kept = *past_mark;
  *past_mark = 0;
  // One character and its terminator fit in the first count: a target, then
  // the mark, or the mark alone for a suppressed directive.
  mark taken[2] = {-1, -1};
  void* slots[4] = {&taken[0], &taken[1]};
  scan_pass(copy, format, slots, 2);
  *past_mark = kept;
  return s != nullptr && s->target == nullptr ? taken[0] : taken[1];
}

// A wide conversion fails where the scanner meets a character it cannot
// convert, or, for a set, when the first character is no member. Whether
// that happened inside the window is found by walking the characters from
// where the conversion began up to the first the scanner cannot convert,
// which it reads no further than, not by reading to the end of the data.
bool wide_failure_inside(const step& s, const char* text, window_index from, window_index length) {
  for (window_index at = from; at < length;) {
    const window_index left = length - at;
    const mark bytes = probe(nullptr, text, at, left < kLongestCharacter ? left : kLongestCharacter);
    if (bytes <= 0) return left >= kLongestCharacter;
    if (at == from && s.kind == directive_kind::set && probe(&s, text, at, static_cast<window_index>(bytes)) < 0)
      return true;
    at += static_cast<window_index>(bytes);
  }
  return false;
}

// Whether the step, which began at `start` and, when completed, ended at
// `end`, read no character at or past `length`: only then is its outcome
// what a scan of all the rest would give.
bool read_inside(const step& s, const char* text, window_index start, window_index end, bool completed,
                 window_index length) {
  switch (s.kind) {
    case directive_kind::space:
      return end < length;
    case directive_kind::literal:
      return completed || start < length;
    case directive_kind::percent:
      return completed || skip_space(text, start, length) < length;
    // Narrow %c fails, or takes fewer than its width, only at the end of the
    // text. A wide width counts characters, which bytes do not bound.
    case directive_kind::chars:
      if (!completed) return is_wide(s) && wide_failure_inside(s, text, start, length);
      return end < length || (!is_wide(s) && end - start >= (s.width != 0 ? s.width : 1));
    case directive_kind::count:
      return true;
    case directive_kind::word:
    case directive_kind::set: {
      if (completed && end < length) return true;
      const window_index from = s.kind == directive_kind::word ? skip_space(text, start, length) : start;
      if (!completed) return from < length && (!is_wide(s) || wide_failure_inside(s, text, from, length));
      return !is_wide(s) && s.width != 0 && end - from >= s.width;
    }
    case directive_kind::number: {
      // No number reads on past white space: an item that ends at some has
      // looked at nothing beyond it.
      if (completed && end < length && is_space(static_cast<unsigned char>(text[end]))) return true;
      // A width bounds the item: no need to look past it.
      const window_index from = skip_space(text, start, length);
      const bool bounded = s.width != 0 && s.width <= length - from;
      const window_index limit = bounded ? from + s.width : length;
      const window_index stop =
          is_float(s.conversion) ? float_end(text, from, limit) : integer_end(s.conversion, text, from, limit);
      return (bounded && stop == limit) || stop < length;
    }
    case directive_kind::refused:
      break;
  }
  return false;
}

bool is_saved(const step& s) { return s.target != nullptr && s.kind == directive_kind::number && is_float(s.conversion); }

void copy_float(void* to, const void* from, size_modifier size) {
  switch (size) {
    case size_modifier::l:
      __builtin_memcpy(to, from, sizeof(double));
      break;
    case size_modifier::L:
      __builtin_memcpy(to, from, sizeof(long double));
      break;
    default:
      __builtin_memcpy(to, from, sizeof(float));
      break;
  }
}

// Floating targets as they were before a pass: a value read from an item the
// window cut short ("inf" of "infinx") is taken back when the pass is rerun
// over more of the data, where that item may fail.
class float_targets {
 public:
  void save(const step* steps, int count) {
    for (int i = 0; i < count; ++i)
      if (is_saved(steps[i])) copy_float(saved_[i], steps[i].target, steps[i].size);
  }
  void restore(const step* steps, int from, int count) const {
    for (int i = from; i < count; ++i)
      if (is_saved(steps[i])) copy_float(steps[i].target, saved_[i], steps[i].size);
  }

 private:
  unsigned char saved_[kSlotsPerPass][sizeof(long double)];
};

void store_count(void* target, size_modifier size, velk::uint32_t count) {
  switch (size) {
    case size_modifier::hh:
      *static_cast<signed char*>(target) = static_cast<signed char>(count);
      break;
    case size_modifier::h:
      *static_cast<short*>(target) = static_cast<short>(count);
      break;
    case size_modifier::l:
      *static_cast<long*>(target) = static_cast<long>(count);
      break;
    case size_modifier::ll:
    case size_modifier::q:
    case size_modifier::L:
      *static_cast<long long*>(target) = count;
      break;
    case size_modifier::j:
      *static_cast<__INTMAX_TYPE__*>(target) = count;
      break;
    case size_modifier::z:
      *static_cast<velk::size_t*>(target) = count;
      break;
    case size_modifier::t:
      *static_cast<__PTRDIFF_TYPE__*>(target) = static_cast<__PTRDIFF_TYPE__>(count);
      break;
    case size_modifier::none:
      *static_cast<int*>(target) = static_cast<int>(count);
      break;
  }
}

bool skips_space_on_failure(directive_kind kind) {
  return kind == directive_kind::percent || kind == directive_kind::number || kind == directive_kind::word;
}

struct outcome {
  bool settled;          // the scan of the window is the scan of the rest
  velk::uint32_t taken;  // where the stream's position goes
  int result;
};

// Scans the window `text` of `length` characters with the form. `whole`: the
// window holds all the rest, so whatever the scan read, it is settled. So it
// is when the window holds a zero byte, which ends the text for the scanner
// as the end of the data does; only a scan that may have read past the
// window looks for one.
[[gnu::noinline]] outcome run_form(const scan_form& form, const char* text, window_index length, bool whole) {
  window_index base = 0;
  int assigned = 0;
  const char* pass = form.passes;
  for (const step* first = form.steps; first != form.steps + form.step_count;) {
    int count = 1;
    while (!first[count - 1].ends_pass) ++count;
    mark marks[kSlotsPerPass];
    void* slots[kSlotsPerPass];
    int used = 0;
    for (int i = 0; i < count; ++i) {
      marks[i] = -1;
      if (first[i].target != nullptr && first[i].kind != directive_kind::count) slots[used++] = first[i].target;
      slots[used++] = &marks[i];
    }
    float_targets floats;
    if (!whole) floats.save(first, count);
    const int result = scan_pass(text + base, pass, slots, used);

    int completed = 0;
    while (completed < count && marks[completed] >= 0) ++completed;
    window_index start = base;
    for (int i = 0; i < count && i <= completed; ++i) {
      const window_index end = i < completed ? base + static_cast<window_index>(marks[i]) : start;
      if (!whole && !read_inside(first[i], text, start, end, i < completed, length)) {
        whole = strlen(text) < length;
        if (!whole) {
          floats.restore(first, i, count);
          return {false, 0, 0};
        }
      }
      // A count the directives before it settled is the one a rerun would give.
      if (i < completed && first[i].kind == directive_kind::count && first[i].target != nullptr)
        store_count(first[i].target, first[i].size, end);
      start = end;
    }

    if (completed < count) {
      // A failing conversion keeps the white space it skipped.
      if (skips_space_on_failure(first[completed].kind)) start = skip_space(text, start, length);
      if (result < 0) return {true, start, assigned > 0 ? assigned : result};
      return {true, start, assigned + result};
    }
    assigned += result;
    base = start;
    first += count;
    if (first != form.steps + form.step_count) pass += strlen(pass) + 1;
  }
  return {true, base, assigned};
}

// run_form for a format of one directive, the most common in a loop of
// calls: its pointer and its mark go straight to the scanner.
outcome run_one(const step& s, const char* pass, const char* text, window_index length, bool whole) {
  unsigned char saved[sizeof(long double)];
  const bool keeps = !whole && is_saved(s);
  if (keeps) copy_float(saved, s.target, s.size);
  mark marked = -1;
  const int result = s.target != nullptr && s.kind != directive_kind::count ? scan_text(text, pass, s.target, &marked)
                                                                             : scan_text(text, pass, &marked);
  const bool completed = marked >= 0;
  window_index end = completed ? static_cast<window_index>(marked) : 0;
  // Whatever the directive, one that ended at white space read nothing past it.
  const bool ended_at_space = completed && end < length && is_space(static_cast<unsigned char>(text[end]));
  if (!whole && !ended_at_space && !read_inside(s, text, 0, end, completed, length) && strlen(text) >= length) {
    if (keeps) copy_float(s.target, saved, s.size);
    return {false, 0, 0};
  }
  if (!completed && skips_space_on_failure(s.kind)) end = skip_space(text, 0, length);
  if (completed && s.kind == directive_kind::count && s.target != nullptr) store_count(s.target, s.size, end);
  return {true, end, result};
}

// The last format scanned and its form, kept while the format is short: a
// loop of calls with one format builds its form once. The format is kept as
// a copy and compared by content, since the caller's text may change or go.
constexpr velk::size_t kKeptFormat = 64;

struct kept_form {
  scan_form form;
  velk::size_t length;
  char format[kKeptFormat];
  alignas(step) char space[form_size(kKeptFormat - 1)];
};

// At first the empty format, whose form has no steps.
kept_form last;

// Calls on different streams may run on different threads at once, and every
// call writes its targets into the form it runs. So the kept form belongs to
// one call at a time: a call claims it with an atomic exchange and gives it
// back when it returns. A call that finds it claimed builds its form in its
// own stack space, as the first call of a format does, and keeps nothing.
bool kept_claimed;

class kept_claim {
 public:
  kept_claim() : held_(!__atomic_exchange_n(&kept_claimed, true, __ATOMIC_ACQUIRE)) {}
  ~kept_claim() {
    if (held_) __atomic_store_n(&kept_claimed, false, __ATOMIC_RELEASE);
  }
  kept_claim(const kept_claim&) = delete;
  kept_claim& operator=(const kept_claim&) = delete;

  bool held() const { return held_; }

 private:
  bool held_;
};

}  // namespace

int scan(FILE* stream, const char* format, velk::va_list args) {
  const kept_claim claim;
  alignas(step) char own_space[sizeof last.space];
  scratch form_space(claim.held() ? last.space : own_space, sizeof last.space);
  scan_form form = claim.held() ? last.form : scan_form{};
  if (!claim.held() || strncmp(last.format, format, last.length + 1) != 0) {
    const velk::size_t format_length = strlen(format);
    if (!form_space.reserve(form_size(format_length))) return 0;
    form = build_form(format, format_length, form_space.data());
    if (form_space.data() == last.space) {
      memcpy(last.format, format, format_length + 1);
      last.length = format_length;
      last.form = form;
    }
  }
  if (form.step_count == 0) return 0;
  for (step* s = form.steps; s != form.steps + form.step_count; ++s)
    if (s->assigns) s->target = velk_va_arg(args, void*);

  char window_stack[kStackWindow];
  scratch window(window_stack, sizeof window_stack);
  const velk::uint32_t rest = remaining(stream);
  velk::uint32_t length = rest < kFirstWindow ? rest : kFirstWindow;
  for (;;) {
    if (!window.reserve(velk::size_t{length} + 1)) return 0;
    char* text = window.data();
    memcpy(text, cursor(stream), length);
    text[length] = 0;
    const outcome o = form.step_count == 1 ? run_one(*form.steps, form.passes, text, length, length == rest)
                                            : run_form(form, text, length, length == rest);
    if (o.settled) {
      stream->position += o.taken;
      return o.result;
    }
    length = length > rest / kWindowGrowth ? rest : length * kWindowGrowth;
  }
}

}  // namespace velk::stdio
