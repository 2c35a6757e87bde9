// How the fuzz targets read their input, one decoder a target: what each
// draws, in which order and how wide. The corpus replay decodes the kept
// inputs with the same functions, so both read an input as the same calls.
//
// Values whose type differs in width between the builds (long, size_t,
// ptrdiff_t, pointers) are drawn 64 bits wide on every build, as the fuzz
// targets draw them on the 64-bit host they run on; a build hands them on in
// its own type (Widths below). describe() gives the decoded input as text,
// which the replay keeps in its records and a fuzz target writes in its
// record mode (VELK_FUZZ_RECORD), so a test can show that both agree.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace velk_fuzz {

inline std::uint64_t hash_bytes(const void* data, std::size_t size, std::uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

inline std::string hex(std::uint64_t v) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// A decoded input as text: its fields, each hashed as it is added.
class Description {
 public:
  template <class T>
  Description& add(const T& value) {
    static_assert(sizeof(T) <= 16);
    hash_ = hash_bytes(&value, sizeof value, hash_);
    return *this;
  }
  Description& add(const std::string& text) {
    const std::uint64_t size = text.size();
    add(size);
    hash_ = hash_bytes(text.data(), text.size(), hash_);
    return *this;
  }
  std::string text() const { return hex(hash_); }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

// Record mode of a fuzz target: with VELK_FUZZ_RECORD naming a file, each
// input's description is appended to it, one line an input in the order run.
inline void record(const Description& d) {
  static std::FILE* out = [] {
    const char* path = std::getenv("VELK_FUZZ_RECORD");
    return path != nullptr ? std::fopen(path, "a") : nullptr;
  }();
  if (out == nullptr) return;
  std::fprintf(out, "%s\n", d.text().c_str());
  std::fflush(out);
}

// --- fuzz_numbers --------------------------------------------------------

struct NumbersInput {
  double x = 0;
  double y = 0;
  std::string text;  // up to its first zero byte
};

inline NumbersInput draw_numbers(FuzzedDataProvider& in) {
  NumbersInput n;
  n.x = in.ConsumeFloatingPoint<double>();
  n.y = in.ConsumeFloatingPoint<double>();
  const std::string rest = in.ConsumeRemainingBytesAsString();
  n.text = rest.c_str();
  return n;
}

inline Description describe(const NumbersInput& n) { return Description().add(n.x).add(n.y).add(n.text); }

// --- fuzz_streams --------------------------------------------------------

struct StreamOp {
  enum Kind : int { getc, gets, read, seek } kind = getc;
  int n = 0;                                    // gets
  std::uint32_t item = 0, count = 0;            // read
  std::int32_t offset = 0, whence = 0;          // seek
};

struct StreamsInput {
  std::string data;
  std::vector<StreamOp> ops;
};

inline StreamsInput draw_streams(FuzzedDataProvider& in) {
  StreamsInput s;
  s.data = in.ConsumeRandomLengthString(256);
  while (in.remaining_bytes() > 0) {
    StreamOp op;
    op.kind = static_cast<StreamOp::Kind>(in.ConsumeIntegralInRange<int>(0, 3));
    switch (op.kind) {
      case StreamOp::getc:
        break;
      case StreamOp::gets:
        op.n = in.ConsumeIntegralInRange<int>(-1, 40);
        break;
      case StreamOp::read:
        op.item = in.ConsumeIntegralInRange<std::uint32_t>(0, 9);
        op.count = in.ConsumeIntegralInRange<std::uint32_t>(0, 40);
        break;
      case StreamOp::seek:
        op.offset = in.ConsumeIntegralInRange<std::int32_t>(-300, 300);
        op.whence = in.ConsumeIntegralInRange<std::int32_t>(-1, 3);
        break;
    }
    s.ops.push_back(op);
  }
  return s;
}

inline Description describe(const StreamsInput& s) {
  Description d;
  d.add(s.data);
  for (const StreamOp& op : s.ops) d.add(static_cast<int>(op.kind)).add(op.n).add(op.item).add(op.count).add(op.offset).add(op.whence);
  return d;
}

// --- fuzz_format ---------------------------------------------------------

struct Conversion {
  char letter;
  const char* lengths;  // length modifiers that fit the letter, '.' for none
};

constexpr Conversion kConversions[] = {
    {'d', ".hHlqjzt"}, {'i', ".hHlqjzt"}, {'u', ".hHlqjzt"}, {'o', ".hHlqjzt"}, {'x', ".hHlqjzt"},
    {'X', ".hHlqjzt"}, {'c', "."},        {'s', "."},        {'p', "."},        {'f', ".L"},
    {'F', ".L"},       {'e', ".L"},       {'E', ".L"},       {'g', ".L"},       {'G', ".L"},
    {'a', ".L"},       {'A', ".L"},       {'%', "."},
};

// 'H' stands for hh and 'q' for ll in the table above.
inline std::string length_text(char code) {
  switch (code) {
    case '.': return "";
    case 'H': return "hh";
    case 'q': return "ll";
    default: return std::string(1, code);
  }
}

inline double pick_double(FuzzedDataProvider& in) {
  static const double specials[] = {0.0, -0.0, 1.0, -1.5, 0.1, 1e300, DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, 1e22, 123456.789};
  if (in.ConsumeBool()) return specials[in.ConsumeIntegralInRange<std::size_t>(0, std::size(specials) - 1)];
  double x = in.ConsumeFloatingPoint<double>();
  return x != x ? 0.0 : x;  // NaN texts differ only in their sign, which C leaves open
}

// One formatting call: the format, the values of its stars, and the one
// value its conversion takes.
struct FormatCall {
  std::string format;
  char letter = 0;
  char length = '.';
  bool width_star = false;
  bool precision_star = false;
  int width = 0;           // the star values, drawn whether used or not
  int precision = 0;
  std::uint64_t bits = 0;  // an integer or a pointer, as drawn
  double real = 0;         // a floating value
  bool scaled = false;     // %L: the value times 1e300
};

inline bool is_floating(char letter) { return std::strchr("fFeEgGaA", letter) != nullptr; }

// The value of a conversion of an integer type: int unless a length says
// otherwise; long, size_t and ptrdiff_t 64 bits wide as on the fuzzing host.
inline std::uint64_t draw_integer(FuzzedDataProvider& in, char length) {
  switch (length) {
    case 'l': return static_cast<std::uint64_t>(in.ConsumeIntegral<std::int64_t>());
    case 'q': return static_cast<std::uint64_t>(in.ConsumeIntegral<long long>());
    case 'j': return static_cast<std::uint64_t>(in.ConsumeIntegral<std::int64_t>());
    case 'z': return in.ConsumeIntegral<std::uint64_t>();
    case 't': return static_cast<std::uint64_t>(in.ConsumeIntegral<std::int64_t>());
    default: return static_cast<std::uint64_t>(static_cast<std::int64_t>(in.ConsumeIntegral<int>()));
  }
}

inline FormatCall draw_call(FuzzedDataProvider& in) {
  FormatCall c;
  const Conversion& conversion = kConversions[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kConversions) - 1)];
  c.letter = conversion.letter;
  c.format = in.ConsumeBool() ? "<" : "";
  c.format += '%';
  for (char flag : std::string("-+ #0"))
    if (in.ConsumeBool()) c.format += flag;
  if (in.ConsumeBool()) {
    c.width_star = in.ConsumeBool();
    c.format += c.width_star ? "*" : std::to_string(in.ConsumeIntegralInRange<int>(0, 6000));
  }
  if (in.ConsumeBool()) {
    c.format += '.';
    c.precision_star = in.ConsumeBool();
    if (c.precision_star)
      c.format += '*';
    else if (in.ConsumeBool())
      c.format += std::to_string(in.ConsumeIntegralInRange<int>(0, 600));
  }
  const std::string lengths = conversion.lengths;
  c.length = lengths[in.ConsumeIntegralInRange<std::size_t>(0, lengths.size() - 1)];
  c.format += length_text(c.length);
  c.format += c.letter;
  c.format += in.ConsumeBool() ? ">" : "";
  if (c.letter == '%') {
    c.format = "<%%>";
    return c;
  }
  c.width = in.ConsumeIntegralInRange<int>(-300, 300);
  c.precision = in.ConsumeIntegralInRange<int>(-5, 400);
  if (c.letter == 'c') {
    c.bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(in.ConsumeIntegral<int>()));
  } else if (c.letter == 'p') {
    c.bits = in.ConsumeIntegral<std::uint64_t>();
  } else if (is_floating(c.letter)) {
    c.real = pick_double(in);
    if (c.length == 'L') c.scaled = in.ConsumeBool();
  } else if (c.letter != 's') {
    c.bits = draw_integer(in, c.length);
  }
  return c;
}

struct FormatInput {
  std::string pool;  // the text of every %s
  std::vector<FormatCall> calls;
};

inline FormatInput draw_formats(FuzzedDataProvider& in) {
  FormatInput f;
  f.pool = in.ConsumeRandomLengthString(64);
  f.pool.resize(std::strlen(f.pool.c_str()));
  if (in.ConsumeBool()) f.pool.append(in.ConsumeIntegralInRange<std::size_t>(0, 3000), 'w');
  while (in.remaining_bytes() > 0) f.calls.push_back(draw_call(in));
  return f;
}

inline Description describe(const FormatInput& f) {
  Description d;
  d.add(f.pool);
  for (const FormatCall& c : f.calls) {
    d.add(c.format).add(c.bits).add(c.real).add(c.scaled);
    if (c.width_star) d.add(c.width);
    if (c.precision_star) d.add(c.precision);
  }
  return d;
}

// How a call hands on a value whose type differs in width between the
// builds: as drawn (the fuzz target, on the 64-bit host), or cut to 32 bits,
// sign-extended for a signed conversion, so that both builds format the same
// number (the replay).
enum class Widths { as_drawn, narrowed };

inline std::uint64_t narrowed(std::uint64_t bits, char letter) {
  return letter == 'd' || letter == 'i' ? static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(bits)))
                                        : bits & 0xffffffffu;
}

// Calls format(text, stars..., value) with the call's values in their types.
template <class Format>
void run_call(const FormatCall& c, const std::string& pool, Widths widths, Format format) {
  if (c.letter == '%') return format(c.format);
  const std::uint64_t wide = widths == Widths::narrowed ? narrowed(c.bits, c.letter) : c.bits;
  auto with_value = [&](auto... stars) {
    switch (c.letter) {
      case 'c': return format(c.format, stars..., static_cast<int>(c.bits));
      case 's': return format(c.format, stars..., pool.c_str());
      case 'p': return format(c.format, stars..., reinterpret_cast<void*>(static_cast<std::uintptr_t>(wide)));
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        if (c.length == 'L') return format(c.format, stars..., static_cast<long double>(c.real) * (c.scaled ? 1e300L : 1.0L));
        return format(c.format, stars..., c.real);
      default:
        switch (c.length) {
          case 'l': return format(c.format, stars..., static_cast<long>(wide));
          case 'q': return format(c.format, stars..., static_cast<long long>(c.bits));
          case 'j': return format(c.format, stars..., static_cast<std::intmax_t>(c.bits));
          case 'z': return format(c.format, stars..., static_cast<std::size_t>(wide));
          case 't': return format(c.format, stars..., static_cast<std::ptrdiff_t>(wide));
          default: return format(c.format, stars..., static_cast<int>(c.bits));
        }
    }
  };
  if (c.width_star && c.precision_star) return with_value(c.width, c.precision);
  if (c.width_star) return with_value(c.width);
  if (c.precision_star) return with_value(c.precision);
  with_value();
}

// --- fuzz_scan -----------------------------------------------------------

inline bool takes(char conversion, const std::string& size) {
  if (size.empty()) return true;
  if (std::strchr("diouxXn", conversion) != nullptr)
    return size == "hh" || size == "h" || size == "l" || size == "ll" || size == "j" || size == "z" ||
           size == "t" || size == "L" || size == "q";
  if (std::strchr("aAeEfFgG", conversion) != nullptr) return size == "l" || size == "L";
  if (std::strchr("sc[", conversion) != nullptr) return size == "l";
  return false;
}

inline std::string scan_set(FuzzedDataProvider& in) {
  std::string set;
  if (in.ConsumeBool()) set += '^';
  if (in.ConsumeBool()) set += ']';
  static const char kMembers[] = "abcx-09. \n";
  for (int n = in.ConsumeIntegralInRange(1, 4); n > 0; --n) set += kMembers[in.ConsumeIntegralInRange<std::size_t>(0, 9)];
  return set + ']';
}

constexpr int kMaxScanTargets = 12;
constexpr std::size_t kMaxScanData = 500;

// A scan format and what its targets hold. Target kinds: i int, h short, c
// signed char, L long, Q long long, J intmax_t, Z size_t, T ptrdiff_t, F
// float, D double, X long double, P pointer, s narrow text, w wide text; '-'
// a target after a directive the module refuses.
struct ScanFormat {
  std::string text;
  std::string host;      // cut before the first directive the module refuses
  std::string kinds;     // one letter a target of the whole format
  int host_targets = 0;  // pointers the cut format takes
  bool refused = false;
  unsigned wide = 0;     // the targets of wide text conversions, one bit each

  int targets() const { return static_cast<int>(kinds.size()); }
};

struct ScanRow {
  const char* format;
  const char* kinds;
};

// Formats of the usual kind, drawn whole.
constexpr ScanRow kScanRows[] = {
    {"%d", "i"},      {"%d%d", "ii"},   {" %d,", "i"},      {"%x", "i"},       {"%o", "i"},
    {"%i", "i"},      {"%u", "i"},      {"%ld", "L"},       {"%lf", "D"},      {"%f", "F"},
    {"%s", "s"},      {"%5s", "s"},     {"%c", "s"},        {"%3c", "s"},      {"%[a-z]", "s"},
    {"%[^\n]", "s"},  {"%d %s", "is"},  {"%*d %d", "i"},    {"%lf;%lf", "DD"}, {"%%%d", "i"},
    {"x%d", "i"},     {"%2d%3d", "ii"}, {"%[0-9]%s", "ss"}, {"%ld %[^,],", "Ls"}, {"%le %lg", "DD"},
    {"%d%*c", "i"},   {"%2x", "i"},     {"%as", "F"},       {"%'*d %d", "i"},  {"%I*d%n", "i"},
};

inline char integer_kind(const std::string& size) {
  static const struct {
    const char* size;
    char kind;
  } kKinds[] = {{"", 'i'}, {"hh", 'c'}, {"h", 'h'}, {"l", 'L'}, {"ll", 'Q'}, {"q", 'Q'}, {"j", 'J'}, {"z", 'Z'}, {"t", 'T'}, {"L", 'Q'}};
  for (const auto& k : kKinds)
    if (size == k.size) return k.kind;
  return 'i';
}

inline char target_kind(char conversion, const std::string& size) {
  if (std::strchr("diouxXn", conversion) != nullptr) return integer_kind(size);
  if (std::strchr("aAeEfFgG", conversion) != nullptr) return size == "l" ? 'D' : size == "L" ? 'X' : 'F';
  if (conversion == 'p') return 'P';
  if (conversion == 'S' || conversion == 'C' || size == "l") return 'w';
  return 's';
}

inline void add_directive(ScanFormat& f, const std::string& directive, bool refused, bool assigns, char kind = 'i') {
  if (refused) f.refused = true;
  if (assigns && (kind == 'w')) f.wide |= 1u << f.kinds.size();
  if (!f.refused) {
    f.host += directive;
    f.host_targets += assigns;
  }
  f.text += directive;
  if (assigns) f.kinds += f.refused ? '-' : kind;
}

inline void add_conversion(FuzzedDataProvider& in, ScanFormat& f) {
  static const char* const kFlags[] = {"", "", "*", "'", "I", "*'", "'*", "I*", "*I", "'I*"};
  static const char* const kWidths[] = {"", "", "", "0", "1", "2", "3", "5", "12", "70", "300"};
  static const char* const kSizes[] = {"", "", "", "hh", "h", "l", "ll", "L", "j", "z", "t", "q", "m"};
  static const char kLetters[] = "diouxXaAeEfFgGpscSC[n%y";
  if (in.ConsumeIntegralInRange(0, 15) == 0) return add_directive(f, "%1$d", true, true);  // positional
  const std::string flags = kFlags[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kFlags) - 1)];
  const std::string width = kWidths[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kWidths) - 1)];
  const std::string size = kSizes[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kSizes) - 1)];
  const char conversion = kLetters[in.ConsumeIntegralInRange<std::size_t>(0, std::strlen(kLetters) - 1)];
  if (conversion == '%') return add_directive(f, "%%", false, false);
  std::string directive = "%" + flags + width + size + conversion;
  if (conversion == '[') directive += scan_set(in);
  // A suppressed conversion stores nothing, %n too.
  const bool suppressed = flags.find('*') != std::string::npos;
  const bool refused = conversion == 'y' || size == "m" || !takes(conversion, size);
  add_directive(f, directive, refused, !suppressed, target_kind(conversion, size));
}

inline ScanFormat draw_scan_format(FuzzedDataProvider& in) {
  ScanFormat f;
  if (in.ConsumeBool()) {
    const ScanRow& row = kScanRows[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kScanRows) - 1)];
    f.text = f.host = row.format;
    f.kinds = row.kinds;
    f.host_targets = f.targets();
    return f;
  }
  static const char* const kLiterals[] = {" ", "\n", " \t", "x", ",", "-", "s", "[", "a", "0"};
  for (int n = in.ConsumeIntegralInRange(1, 8); n > 0 && f.targets() < kMaxScanTargets; --n) {
    if (in.ConsumeIntegralInRange(0, 2) == 0)
      add_directive(f, kLiterals[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kLiterals) - 1)], false, false);
    else
      add_conversion(in, f);
  }
  return f;
}

struct ScanInput {
  ScanFormat format;
  std::string data;  // the file scanned
};

inline ScanInput draw_scan(FuzzedDataProvider& in) {
  ScanInput s;
  s.format = draw_scan_format(in);
  s.data = in.ConsumeRemainingBytesAsString();
  return s;
}

// Too many targets or too much data for the targets' room: not scanned.
inline bool scannable(const ScanInput& s) {
  return s.format.targets() <= kMaxScanTargets && s.data.size() <= kMaxScanData;
}

inline Description describe(const ScanInput& s) {
  return Description().add(s.format.text).add(s.format.host).add(s.format.kinds).add(s.data);
}

}  // namespace velk_fuzz
