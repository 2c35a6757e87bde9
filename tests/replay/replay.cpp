// The kept fuzz corpora, replayed through the module: each input is decoded
// as its fuzz target decodes it, the module's results are written as one
// record of fields, and the records are compared with the host build's,
// kept in records.txt. Built for both builds, so that the PE image under Wine
// and the host library must give the same records, field for field, but for
// the differences the reference explains (see explained() below): a double
// returned on PE passes through the x87 register, which quiets a signalling
// NaN; and the system formatter's own spelling of %p, of a space flag on an
// unsigned conversion and of the 0 flag on %a.
// Usage: velkshim_replay LIST write RECORDS | velkshim_replay LIST compare RECORDS
// where LIST names one corpus file a line, as "target path".
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "module.h"
#include "draw.h"

namespace {

const char kDataFile[] = "velkshim-replay-data.tmp";

std::uint64_t hash_bytes(const void* data, std::size_t size, std::uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

std::string hex(std::uint64_t v) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

std::uint64_t bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// One field a record: a kind letter, ':' and the value.
struct Record {
  std::string text;
  void add(char kind, const std::string& value) {
    if (!text.empty()) text += ' ';
    text += kind;
    text += ':';
    text += value;
  }
};

bool write_data(const std::string& data) {
  std::FILE* out = std::fopen(kDataFile, "wb");
  if (out == nullptr) return false;
  const bool ok = std::fwrite(data.data(), 1, data.size(), out) == data.size();
  return std::fclose(out) == 0 && ok;
}

// Numbers: as fuzz_numbers decodes them.
const std::uint8_t* in_bytes = nullptr;
std::size_t in_size = 0;

void replay_numbers(FuzzedDataProvider& in, Record& r) {
  const Velkshim& api = velkshim();
  const double x = in.ConsumeFloatingPoint<double>();
  const double y = in.ConsumeFloatingPoint<double>();
  int e = 12345;
  // The drawn doubles are finite: the input's first bytes as a bit pattern
  // bring infinities and NaNs, signalling ones too.
  std::uint64_t raw = 0;
  std::memcpy(&raw, in_bytes, in_size < sizeof raw ? in_size : sizeof raw);
  double pattern;
  std::memcpy(&pattern, &raw, sizeof pattern);
  r.add('d', hex(bits(api.frexp(pattern, &e))));
  r.add('i', std::to_string(e));
  r.add('d', hex(bits(api.frexp(x, &e))));
  r.add('i', std::to_string(e));
  r.add('d', hex(bits(api.fmod(x, y))));
  const std::string text = in.ConsumeRemainingBytesAsString();
  r.add('d', hex(bits(api.atof(text.c_str()))));
}

// Streams: as fuzz_streams decodes them.
void replay_streams(FuzzedDataProvider& in, Record& r) {
  const Velkshim& api = velkshim();
  const std::string data = in.ConsumeRandomLengthString(256);
  if (!write_data(data)) return r.add('e', "data");
  VelkFile* stream = api.fopen(kDataFile, "r");
  if (stream == nullptr) return r.add('e', "fopen");
  std::uint64_t h = 1469598103934665603ull;
  while (in.remaining_bytes() > 0) {
    int result = 0;
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
      case 0:
        result = api.fgetc(stream);
        break;
      case 1: {
        const int n = in.ConsumeIntegralInRange<int>(-1, 40);
        std::vector<char> buffer(48, '\x55');
        api.fgets(buffer.data(), n, stream);
        h = hash_bytes(buffer.data(), buffer.size(), h);
        break;
      }
      case 2: {
        const auto item = in.ConsumeIntegralInRange<std::uint32_t>(0, 9);
        const auto count = in.ConsumeIntegralInRange<std::uint32_t>(0, 40);
        std::vector<char> buffer(400, 0);
        result = static_cast<int>(api.fread(buffer.data(), item, count, stream));
        h = hash_bytes(buffer.data(), buffer.size(), h);
        break;
      }
      case 3: {
        const auto offset = in.ConsumeIntegralInRange<long>(-300, 300);
        const int whence = in.ConsumeIntegralInRange<int>(-1, 3);
        result = api.fseek(stream, offset, whence);
        break;
      }
    }
    result = result * 2 + api.feof(stream);
    h = hash_bytes(&result, sizeof result, h);
  }
  api.fclose(stream);
  r.add('h', hex(h));
}

// Formats: as fuzz_format decodes them, but with the integers of a width
// that differs between the builds (long, size_t, ptrdiff_t, pointers) drawn
// 32 bits wide, so both builds format the same values.
using namespace velk_fuzz;

std::vector<char> format_buffer(1 << 20);

// The field names the format (white space shown as '_'), the length and a
// hash of the text.
template <class... Args>
void format_into(Record& r, char kind, const std::string& format, Args... args) {
  const int length = velkshim().snprintf(format_buffer.data(), format_buffer.size(), format.c_str(), args...);
  std::string shown = format;
  for (char& c : shown)
    if (c == ' ' || c == '_') c = '_';
  r.add(kind, shown + "," + std::to_string(length) + "," +
                  hex(hash_bytes(format_buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0)));
}

template <class Next>
void with_stars(FuzzedDataProvider& in, bool width_star, bool precision_star, Next next) {
  const int width = in.ConsumeIntegralInRange<int>(-300, 300);
  const int precision = in.ConsumeIntegralInRange<int>(-5, 400);
  if (width_star && precision_star) return next(width, precision);
  if (width_star) return next(width);
  if (precision_star) return next(precision);
  next();
}

void one_conversion(FuzzedDataProvider& in, const std::string& pool, Record& r) {
  const Conversion& conversion = kConversions[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kConversions) - 1)];
  std::string format = in.ConsumeBool() ? "<" : "";
  format += '%';
  for (char flag : std::string("-+ #0"))
    if (in.ConsumeBool()) format += flag;
  bool width_star = false;
  bool precision_star = false;
  if (in.ConsumeBool()) {
    width_star = in.ConsumeBool();
    format += width_star ? "*" : std::to_string(in.ConsumeIntegralInRange<int>(0, 6000));
  }
  if (in.ConsumeBool()) {
    format += '.';
    precision_star = in.ConsumeBool();
    if (precision_star)
      format += '*';
    else if (in.ConsumeBool())
      format += std::to_string(in.ConsumeIntegralInRange<int>(0, 600));
  }
  const std::string lengths = conversion.lengths;
  const char length = lengths[in.ConsumeIntegralInRange<std::size_t>(0, lengths.size() - 1)];
  format += length_text(length);
  format += conversion.letter;
  format += in.ConsumeBool() ? ">" : "";

  auto run = [&](auto... stars) {
    switch (conversion.letter) {
      case 'c': return format_into(r, 't', format, stars..., in.ConsumeIntegral<int>());
      case 's': return format_into(r, 't', format, stars..., pool.c_str());
      case 'p':
        return format_into(r, 'p', format, stars...,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(in.ConsumeIntegral<std::uint32_t>())));
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        if (length == 'L') {
          const long double x = static_cast<long double>(pick_double(in)) * (in.ConsumeBool() ? 1e300L : 1.0L);
          return format_into(r, 't', format, stars..., x);
        }
        return format_into(r, 't', format, stars..., pick_double(in));
      default:
        // A narrow value of an unsigned conversion stays below 2^31, so that
        // its text does not depend on the width of the type.
        const std::int32_t narrow = std::strchr("uoxX", conversion.letter) != nullptr || length == 'z'
                                        ? in.ConsumeIntegral<std::int32_t>() & 0x7fffffff
                                        : in.ConsumeIntegral<std::int32_t>();
        switch (length) {
          case 'l': return format_into(r, 't', format, stars..., static_cast<long>(narrow));
          case 'q': return format_into(r, 't', format, stars..., in.ConsumeIntegral<long long>());
          case 'j': return format_into(r, 't', format, stars..., static_cast<intmax_t>(in.ConsumeIntegral<long long>()));
          case 'z': return format_into(r, 't', format, stars..., static_cast<std::size_t>(narrow));
          case 't': return format_into(r, 't', format, stars..., static_cast<std::ptrdiff_t>(narrow));
          default: return format_into(r, 't', format, stars..., in.ConsumeIntegral<int>());
        }
    }
  };
  if (conversion.letter == '%') return format_into(r, 't', std::string("<%%>"));
  with_stars(in, width_star, precision_star, run);
}

void replay_format(FuzzedDataProvider& in, Record& r) {
  std::string pool = in.ConsumeRandomLengthString(64);
  pool.resize(std::strlen(pool.c_str()));
  if (in.ConsumeBool()) pool.append(in.ConsumeIntegralInRange<std::size_t>(0, 3000), 'w');
  while (in.remaining_bytes() > 0) one_conversion(in, pool, r);
}

// Scans: as fuzz_scan decodes them. Each target is recorded by what its
// conversion stores: integers by value, floating ones by their bits, wide
// text by its characters, narrow text by its bytes.
constexpr int kMaxTargets = 12;
constexpr std::size_t kMaxData = 500;
constexpr std::size_t kTargetSize = 4 * kMaxData + 16;

struct Row {
  const char* format;
  int targets;
  const char* kinds;  // one letter a target, as in Format::kinds
};

constexpr Row kRows[] = {
    {"%d", 1, "i"},      {"%d%d", 2, "ii"},   {" %d,", 1, "i"},      {"%x", 1, "i"},       {"%o", 1, "i"},
    {"%i", 1, "i"},      {"%u", 1, "i"},      {"%ld", 1, "L"},       {"%lf", 1, "D"},      {"%f", 1, "F"},
    {"%s", 1, "s"},      {"%5s", 1, "s"},     {"%c", 1, "s"},        {"%3c", 1, "s"},      {"%[a-z]", 1, "s"},
    {"%[^\n]", 1, "s"},  {"%d %s", 2, "is"},  {"%*d %d", 1, "i"},    {"%lf;%lf", 2, "DD"}, {"%%%d", 1, "i"},
    {"x%d", 1, "i"},     {"%2d%3d", 2, "ii"}, {"%[0-9]%s", 2, "ss"}, {"%ld %[^,],", 2, "Ls"}, {"%le %lg", 2, "DD"},
    {"%d%*c", 1, "i"},   {"%2x", 1, "i"},     {"%as", 1, "F"},       {"%'*d %d", 1, "i"},  {"%I*d%n", 1, "i"},
};

// Target kinds: i int, h short, c signed char, L long, Q long long, J
// intmax_t, Z size_t, T ptrdiff_t, F float, D double, X long double, P
// pointer, s narrow text, w wide text.
struct Format {
  std::string text;
  std::string kinds;
  bool refused = false;
};

char integer_kind(const std::string& size) {
  static const std::map<std::string, char> kinds = {{"", 'i'},  {"hh", 'c'}, {"h", 'h'}, {"l", 'L'}, {"ll", 'Q'},
                                                     {"q", 'Q'}, {"j", 'J'},  {"z", 'Z'}, {"t", 'T'}, {"L", 'Q'}};
  const auto found = kinds.find(size);
  return found == kinds.end() ? 'i' : found->second;
}

char kind_of(char conversion, const std::string& size) {
  if (std::strchr("diouxXn", conversion) != nullptr) return integer_kind(size);
  if (std::strchr("aAeEfFgG", conversion) != nullptr) return size == "l" ? 'D' : size == "L" ? 'X' : 'F';
  if (conversion == 'p') return 'P';
  if (conversion == 'S' || conversion == 'C' || size == "l") return 'w';
  return 's';
}


void add(Format& f, const std::string& directive, bool refused, bool assigns, char kind = 0) {
  if (refused) f.refused = true;
  f.text += directive;
  if (assigns) f.kinds += f.refused ? '-' : kind;
}

void add_conversion(FuzzedDataProvider& in, Format& f) {
  static const char* const kFlags[] = {"", "", "*", "'", "I", "*'", "'*", "I*", "*I", "'I*"};
  static const char* const kWidths[] = {"", "", "", "0", "1", "2", "3", "5", "12", "70", "300"};
  static const char* const kSizes[] = {"", "", "", "hh", "h", "l", "ll", "L", "j", "z", "t", "q", "m"};
  static const char kLetters[] = "diouxXaAeEfFgGpscSC[n%y";
  if (in.ConsumeIntegralInRange(0, 15) == 0) return add(f, "%1$d", true, true);
  const std::string flags = kFlags[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kFlags) - 1)];
  const std::string width = kWidths[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kWidths) - 1)];
  const std::string size = kSizes[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kSizes) - 1)];
  const char conversion = kLetters[in.ConsumeIntegralInRange<std::size_t>(0, std::strlen(kLetters) - 1)];
  if (conversion == '%') return add(f, "%%", false, false);
  std::string directive = "%" + flags + width + size + conversion;
  if (conversion == '[') directive += scan_set(in);
  const bool suppressed = flags.find('*') != std::string::npos;
  const bool refused = conversion == 'y' || size == "m" || !takes(conversion, size);
  add(f, directive, refused, !suppressed, kind_of(conversion, size));
}

Format draw_format(FuzzedDataProvider& in) {
  Format f;
  if (in.ConsumeBool()) {
    const Row& row = kRows[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kRows) - 1)];
    f.text = row.format;
    f.kinds = row.kinds;
    return f;
  }
  static const char* const kLiterals[] = {" ", "\n", " \t", "x", ",", "-", "s", "[", "a", "0"};
  for (int n = in.ConsumeIntegralInRange(1, 8); n > 0 && f.kinds.size() < kMaxTargets; --n) {
    if (in.ConsumeIntegralInRange(0, 2) == 0)
      add(f, kLiterals[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kLiterals) - 1)], false, false);
    else
      add_conversion(in, f);
  }
  return f;
}

template <class T>
std::string value_of(const unsigned char* target) {
  T value;
  std::memcpy(&value, target, sizeof value);
  if constexpr (sizeof(T) > sizeof(long long)) {
    return hex(hash_bytes(target, 10));
  } else if constexpr (static_cast<T>(0.5) != 0) {
    return hex(bits(static_cast<double>(value)));
  } else {
    return std::to_string(static_cast<long long>(value));
  }
}

std::string target_field(char kind, const unsigned char* target) {
  switch (kind) {
    case 'i': return value_of<int>(target);
    case 'h': return value_of<short>(target);
    case 'c': return value_of<signed char>(target);
    case 'L': return value_of<long>(target);
    case 'Q': return value_of<long long>(target);
    case 'J': return value_of<intmax_t>(target);
    case 'Z': return value_of<std::size_t>(target);
    case 'T': return value_of<std::ptrdiff_t>(target);
    case 'F': return value_of<float>(target);
    case 'D': return value_of<double>(target);
    case 'X': return value_of<long double>(target);
    case 'P': return value_of<std::uintptr_t>(target);
    case 'w': {
      std::uint64_t h = 1469598103934665603ull;
      for (std::size_t i = 0; i + sizeof(wchar_t) <= kTargetSize; i += sizeof(wchar_t)) {
        wchar_t c;
        std::memcpy(&c, target + i, sizeof c);
        if (c == 0) break;
        const auto unit = static_cast<std::uint32_t>(c);
        h = hash_bytes(&unit, sizeof unit, h);
      }
      return hex(h);
    }
    default: return hex(hash_bytes(target, kTargetSize));
  }
}

void replay_scan(FuzzedDataProvider& in, Record& r) {
  const Format format = draw_format(in);
  if (format.kinds.size() > kMaxTargets) return r.add('e', "targets");
  const std::string data = in.ConsumeRemainingBytesAsString();
  if (data.size() > kMaxData) return r.add('e', "size");
  if (!write_data(data)) return r.add('e', "data");
  const Velkshim& api = velkshim();
  VelkFile* stream = api.fopen(kDataFile, "r");
  if (stream == nullptr) return r.add('e', "fopen");
  static std::vector<unsigned char> targets(kMaxTargets * kTargetSize);
  for (int call = 0; call < 64; ++call) {
    std::memset(targets.data(), 0x5a, targets.size());
    void* p[16];
    for (int i = 0; i < 16; ++i) p[i] = i < kMaxTargets ? targets.data() + i * kTargetSize : nullptr;
    const int got = api.fscanf(stream, format.text.c_str(), p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8],
                               p[9], p[10], p[11], p[12], p[13], p[14], p[15]);
    std::string field = std::to_string(got);
    for (std::size_t i = 0; i < format.kinds.size() && static_cast<int>(i) < (got > 0 ? got : 0); ++i)
    {
      field += ',';
      field += target_field(format.kinds[i], targets.data() + i * kTargetSize);
    }
    const int next = api.fgetc(stream);
    field += ",@";
    field += std::to_string(next);
    r.add('s', field);
    if (next < 0) break;
    api.fseek(stream, -1, 1);
    if (got <= 0) {
      if (api.fgetc(stream) < 0) break;
    }
  }
  api.fclose(stream);
}

// Bit patterns no drawn double has, replayed before the corpora: zeros,
// infinities, quiet and signalling NaNs, subnormals.
void replay_specials(Record& r) {
  static const std::uint64_t kPatterns[] = {
      0x0000000000000000ull, 0x8000000000000000ull, 0x7ff0000000000000ull, 0xfff0000000000000ull,
      0x7ff8000000000000ull, 0xfff8000000000001ull, 0x7ff0000000000001ull, 0xfff4000000000000ull,
      0x7ff7ffffffffffffull, 0x0000000000000001ull, 0x800fffffffffffffull, 0x7fefffffffffffffull};
  const Velkshim& api = velkshim();
  for (std::uint64_t pattern : kPatterns) {
    double x;
    std::memcpy(&x, &pattern, sizeof x);
    int e = 12345;
    r.add('d', hex(bits(api.frexp(x, &e))));
    r.add('i', std::to_string(e));
    r.add('d', hex(bits(api.fmod(x, 1.5))));
    r.add('d', hex(bits(api.fabs(x))));
  }
}

using Replayer = void (*)(FuzzedDataProvider&, Record&);

Replayer replayer_of(const std::string& target) {
  static const std::map<std::string, Replayer> replayers = {
      {"fuzz_numbers", replay_numbers}, {"fuzz_streams", replay_streams}, {"fuzz_format", replay_format},
      {"fuzz_scan", replay_scan}};
  const auto found = replayers.find(target);
  return found == replayers.end() ? nullptr : found->second;
}

std::vector<std::string> fields_of(const std::string& text) {
  std::vector<std::string> fields;
  std::istringstream in(text);
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

bool is_signalling_nan(std::uint64_t b) {
  return (b & 0x7ff0000000000000ull) == 0x7ff0000000000000ull && (b & 0x000fffffffffffffull) != 0 &&
         (b & 0x0008000000000000ull) == 0;
}

// The flags of the format in a format field, and its conversion letter.
struct Spelled {
  std::string flags;
  char letter = 0;
};

Spelled spelled(const std::string& field) {
  Spelled s;
  const std::size_t percent = field.find('%');
  const std::size_t comma = field.find(',');
  if (percent == std::string::npos || comma == std::string::npos) return s;
  std::size_t at = percent + 1;
  while (at < comma && std::strchr("-+_#0", field[at]) != nullptr) s.flags += field[at++];
  for (; at < comma; ++at)
    if (std::isalpha(static_cast<unsigned char>(field[at])) != 0 && std::strchr("hlqjztL", field[at]) == nullptr)
      return s.letter = field[at], s;
  return s;
}

bool has(const std::string& flags, char flag) { return flags.find(flag) != std::string::npos; }

// Which explained difference makes `theirs` (the host's field) `ours`; null
// when none does.
const char* explained(const std::string& ours, const std::string& theirs) {
#ifndef _WIN32
  return nullptr;  // the kept records are the host build's own
#endif
  if (ours.size() < 2 || theirs.size() < 2 || ours[0] != theirs[0]) return nullptr;
  switch (ours[0]) {
    case 'd': {
      const std::uint64_t host = std::stoull(theirs.substr(2), nullptr, 16);
      const std::uint64_t pe = std::stoull(ours.substr(2), nullptr, 16);
      return is_signalling_nan(host) && pe == (host | 0x0008000000000000ull) ? "x87 return" : nullptr;
    }
    case 'p': return "%p spelling";
    case 't': {
      if (ours.substr(0, ours.find(',')) != theirs.substr(0, theirs.find(','))) return nullptr;
      const Spelled s = spelled(ours);
      if (std::strchr("uoxX", s.letter) != nullptr && has(s.flags, '_')) return "space flag on unsigned";
      if (std::strchr("aA", s.letter) != nullptr && has(s.flags, '0')) return "zeros of %a";
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[2], "write") != 0 && std::strcmp(argv[2], "compare") != 0)) {
    std::fprintf(stderr, "usage: %s LIST write|compare RECORDS\n", argv[0]);
    return 2;
  }
  const bool writing = std::strcmp(argv[2], "write") == 0;
  std::ifstream list(argv[1]);
  if (!list) {
    std::fprintf(stderr, "cannot read the list %s\n", argv[1]);
    return 2;
  }
  std::map<std::string, std::string> kept;
  if (!writing) {
    std::ifstream records(argv[3]);
    if (!records) {
      std::fprintf(stderr, "cannot read the records %s\n", argv[3]);
      return 2;
    }
    for (std::string line; std::getline(records, line);) {
      const std::size_t tab = line.find('\t');
      if (tab != std::string::npos) kept[line.substr(0, tab)] = line.substr(tab + 1);
    }
  }
  std::ofstream out;
  if (writing) out.open(argv[3], std::ios::binary | std::ios::trunc);

  std::map<std::string, int> explained_counts;
  int inputs = 0, unexplained = 0, missing = 0;
  bool specials = true;
  for (std::string target, path; specials || list >> target >> path;) {
    Record record;
    std::string name = "specials";
    if (specials) {
      specials = false;
      replay_specials(record);
    } else {
      const Replayer replay = replayer_of(target);
      std::ifstream file(path, std::ios::binary);
      if (replay == nullptr || !file) {
        std::fprintf(stderr, "cannot replay %s %s\n", target.c_str(), path.c_str());
        return 2;
      }
      const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      in_bytes = reinterpret_cast<const std::uint8_t*>(bytes.data());
      in_size = bytes.size();
      FuzzedDataProvider in(in_bytes, in_size);
      replay(in, record);
      name = target + "/" + path.substr(path.find_last_of("/\\") + 1);
    }
    ++inputs;
    if (writing) {
      out << name << '\t' << record.text << '\n';
      continue;
    }
    const auto found = kept.find(name);
    if (found == kept.end()) {
      if (++missing <= 5) std::fprintf(stderr, "%s: no kept record\n", name.c_str());
      continue;
    }
    const std::vector<std::string> ours = fields_of(record.text), theirs = fields_of(found->second);
    bool same = ours.size() == theirs.size();
    for (std::size_t i = 0; same && i < ours.size(); ++i) {
      if (ours[i] == theirs[i]) continue;
      const char* why = explained(ours[i], theirs[i]);
      if (why == nullptr) {
        same = false;
        if (unexplained < 5)
          std::fprintf(stderr, "%s: field %zu is %s, kept %s\n", name.c_str(), i, ours[i].c_str(), theirs[i].c_str());
        break;
      }
      ++explained_counts[why];
    }
    if (!same && ours.size() != theirs.size() && unexplained < 5)
      std::fprintf(stderr, "%s: %zu fields, kept %zu\n", name.c_str(), ours.size(), theirs.size());
    if (!same) ++unexplained;
  }
  std::remove(kDataFile);
  std::printf("%d inputs replayed", inputs);
  for (const auto& [why, count] : explained_counts) std::printf(", %d fields differ by %s", count, why.c_str());
  std::printf(", %d unexplained, %d without a kept record\n", unexplained, missing);
  return unexplained == 0 && missing == 0 ? 0 : 1;
}
