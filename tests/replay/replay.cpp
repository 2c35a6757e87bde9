// The kept fuzz corpora, replayed through the module: each input is decoded
// by its fuzz target's own decoder (tests/fuzz/draw.h), the decoded input's
// description opens its record (c:, which the fuzz targets' record mode must
// match), the module's results follow as fields, and the records are
// compared with the host build's, kept in records.txt. Built for both builds, so that the PE image under Wine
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

using velk_fuzz::hash_bytes;
using velk_fuzz::hex;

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
  const velk_fuzz::NumbersInput input = velk_fuzz::draw_numbers(in);
  r.add('c', velk_fuzz::describe(input).text());
  int e = 12345;
  // The drawn doubles are finite: the input's first bytes as a bit pattern
  // bring infinities and NaNs, signalling ones too.
  std::uint64_t raw = 0;
  std::memcpy(&raw, in_bytes, in_size < sizeof raw ? in_size : sizeof raw);
  double pattern;
  std::memcpy(&pattern, &raw, sizeof pattern);
  r.add('d', hex(bits(api.frexp(pattern, &e))));
  r.add('i', std::to_string(e));
  r.add('d', hex(bits(api.frexp(input.x, &e))));
  r.add('i', std::to_string(e));
  r.add('d', hex(bits(api.fmod(input.x, input.y))));
  r.add('d', hex(bits(api.atof(input.text.c_str()))));
}

// Streams: as fuzz_streams decodes them.
void replay_streams(FuzzedDataProvider& in, Record& r) {
  const Velkshim& api = velkshim();
  const velk_fuzz::StreamsInput input = velk_fuzz::draw_streams(in);
  r.add('c', velk_fuzz::describe(input).text());
  if (!write_data(input.data)) return r.add('e', "data");
  VelkFile* stream = api.fopen(kDataFile, "r");
  if (stream == nullptr) return r.add('e', "fopen");
  std::uint64_t h = 1469598103934665603ull;
  for (const velk_fuzz::StreamOp& op : input.ops) {
    int result = 0;
    switch (op.kind) {
      case velk_fuzz::StreamOp::getc:
        result = api.fgetc(stream);
        break;
      case velk_fuzz::StreamOp::gets: {
        std::vector<char> buffer(48, '\x55');
        api.fgets(buffer.data(), op.n, stream);
        h = hash_bytes(buffer.data(), buffer.size(), h);
        break;
      }
      case velk_fuzz::StreamOp::read: {
        std::vector<char> buffer(400, 0);
        result = static_cast<int>(api.fread(buffer.data(), op.item, op.count, stream));
        h = hash_bytes(buffer.data(), buffer.size(), h);
        break;
      }
      case velk_fuzz::StreamOp::seek:
        result = api.fseek(stream, op.offset, op.whence);
        break;
    }
    result = result * 2 + api.feof(stream);
    h = hash_bytes(&result, sizeof result, h);
  }
  api.fclose(stream);
  r.add('h', hex(h));
}

// Formats: as fuzz_format decodes them, but with the values of a type
// whose width differs between the builds (long, size_t, ptrdiff_t,
// pointers) cut to 32 bits, so both builds format the same numbers.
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

void replay_format(FuzzedDataProvider& in, Record& r) {
  const velk_fuzz::FormatInput input = velk_fuzz::draw_formats(in);
  r.add('c', velk_fuzz::describe(input).text());
  for (const velk_fuzz::FormatCall& call : input.calls) {
    const char kind = call.letter == 'p' ? 'p' : 't';
    velk_fuzz::run_call(call, input.pool, velk_fuzz::Widths::narrowed,
                        [&](const std::string& format, auto... args) { format_into(r, kind, format, args...); });
  }
}

// Scans: as fuzz_scan decodes them. Each target is recorded by what its
// conversion stores: integers by value, floating ones by their bits, wide
// text by its characters, narrow text by its bytes.
constexpr std::size_t kTargetSize = 4 * velk_fuzz::kMaxScanData + 16;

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
  const velk_fuzz::ScanInput input = velk_fuzz::draw_scan(in);
  r.add('c', velk_fuzz::describe(input).text());
  const velk_fuzz::ScanFormat& format = input.format;
  if (format.targets() > velk_fuzz::kMaxScanTargets) return r.add('e', "targets");
  if (input.data.size() > velk_fuzz::kMaxScanData) return r.add('e', "size");
  if (!write_data(input.data)) return r.add('e', "data");
  const Velkshim& api = velkshim();
  VelkFile* stream = api.fopen(kDataFile, "r");
  if (stream == nullptr) return r.add('e', "fopen");
  static std::vector<unsigned char> targets(velk_fuzz::kMaxScanTargets * kTargetSize);
  for (int call = 0; call < 64; ++call) {
    std::memset(targets.data(), 0x5a, targets.size());
    void* p[16];
    for (int i = 0; i < 16; ++i) p[i] = i < velk_fuzz::kMaxScanTargets ? targets.data() + i * kTargetSize : nullptr;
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
