// Repeated fscanf over a file from the input, against the host's C99 sscanf
// of the whole rest of the data at once: the module scans through windows of
// the stream, and no window may change what a scan of everything would give.
// Formats are drawn from the input: white space, literals, %%, conversions
// with flags in any order, widths, size modifiers and scan sets, and
// directives the module refuses (positional, allocating, unknown), where the
// host is given the format cut before the first of those. Where the format
// matches to its end, the module must also stand exactly where the host's %n
// says the scan ended. Over bytes the C locale cannot convert (128 and up),
// wide text conversions leave positions of their targets unwritten, where an
// earlier scan of a smaller window may have left a zero: their targets are
// compared only over data of 7-bit bytes.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "module.h"
#include "draw.h"

namespace {

constexpr int kMaxTargets = 12;
constexpr size_t kMaxData = 500;
constexpr size_t kTargetSize = 4 * kMaxData + 16;  // a wide text of every byte of the data

struct Row {
  const char* format;
  int targets;
};

// Formats of the usual kind, drawn whole.
constexpr Row kRows[] = {
    {"%d", 1},      {"%d%d", 2},      {" %d,", 1},       {"%x", 1},           {"%o", 1},        {"%i", 1},
    {"%u", 1},      {"%ld", 1},       {"%lf", 1},        {"%f", 1},           {"%s", 1},        {"%5s", 1},
    {"%c", 1},      {"%3c", 1},       {"%[a-z]", 1},     {"%[^\n]", 1},       {"%d %s", 2},     {"%*d %d", 1},
    {"%lf;%lf", 2}, {"%%%d", 1},      {"x%d", 1},        {"%2d%3d", 2},       {"%[0-9]%s", 2},  {"%ld %[^,],", 2},
    {"%le %lg", 2}, {"%d%*c", 1},     {"%2x", 1},        {"%as", 1},          {"%'*d %d", 1},   {"%I*d%n", 1},
};

struct Format {
  std::string text;
  std::string host;  // cut before the first directive the module refuses
  int targets = 0;        // pointers the whole format takes
  int host_targets = 0;   // pointers the cut format takes
  bool refused = false;
  unsigned wide = 0;      // the targets of wide text conversions, one bit each
};

using namespace velk_fuzz;

void add(Format& f, const std::string& directive, bool refused, bool assigns, bool wide = false) {
  if (refused) f.refused = true;
  if (assigns && wide) f.wide |= 1u << f.targets;
  if (!f.refused) {
    f.host += directive;
    f.host_targets += assigns;
  }
  f.text += directive;
  f.targets += assigns;
}

void add_conversion(FuzzedDataProvider& in, Format& f) {
  static const char* const kFlags[] = {"", "", "*", "'", "I", "*'", "'*", "I*", "*I", "'I*"};
  static const char* const kWidths[] = {"", "", "", "0", "1", "2", "3", "5", "12", "70", "300"};
  static const char* const kSizes[] = {"", "", "", "hh", "h", "l", "ll", "L", "j", "z", "t", "q", "m"};
  static const char kConversions[] = "diouxXaAeEfFgGpscSC[n%y";
  if (in.ConsumeIntegralInRange(0, 15) == 0) {  // positional
    add(f, "%1$d", true, true);
    return;
  }
  const std::string flags = kFlags[in.ConsumeIntegralInRange<size_t>(0, std::size(kFlags) - 1)];
  const std::string width = kWidths[in.ConsumeIntegralInRange<size_t>(0, std::size(kWidths) - 1)];
  const std::string size = kSizes[in.ConsumeIntegralInRange<size_t>(0, std::size(kSizes) - 1)];
  const char conversion = kConversions[in.ConsumeIntegralInRange<size_t>(0, std::strlen(kConversions) - 1)];
  if (conversion == '%') {
    add(f, "%%", false, false);
    return;
  }
  std::string directive = "%" + flags + width + size + conversion;
  if (conversion == '[') directive += scan_set(in);
  const bool suppressed = flags.find('*') != std::string::npos;
  const bool refused = conversion == 'y' || size == "m" || !takes(conversion, size);
  // A suppressed %n stores nothing; every other suppressed conversion too.
  const bool wide = (std::strchr("sc[", conversion) != nullptr && size == "l") || conversion == 'S' || conversion == 'C';
  add(f, directive, refused, !suppressed, wide);
}

Format draw_format(FuzzedDataProvider& in) {
  Format f;
  if (in.ConsumeBool()) {
    const Row& row = kRows[in.ConsumeIntegralInRange<size_t>(0, std::size(kRows) - 1)];
    f.text = f.host = row.format;
    f.targets = f.host_targets = row.targets;
    return f;
  }
  static const char* const kLiterals[] = {" ", "\n", " \t", "x", ",", "-", "s", "[", "a", "0"};
  for (int n = in.ConsumeIntegralInRange(1, 8); n > 0 && f.targets < kMaxTargets; --n) {
    if (in.ConsumeIntegralInRange(0, 2) == 0)
      add(f, kLiterals[in.ConsumeIntegralInRange<size_t>(0, std::size(kLiterals) - 1)], false, false);
    else
      add_conversion(in, f);
  }
  return f;
}

// The first `used` targets start with the same bytes; the others are unused.
struct Targets {
  explicit Targets(int used) : used(used) { std::memset(bytes, 0x5a, used * kTargetSize); }
  bool same(const Targets& other, unsigned skipped) const {
    for (int i = 0; i < used; ++i)
      if ((skipped & (1u << i)) == 0 && std::memcmp(bytes[i], other.bytes[i], kTargetSize) != 0) return false;
    return true;
  }

  int used;
  alignas(16) unsigned char bytes[kMaxTargets][kTargetSize];
};

template <class Scan>
int scan_into(Scan scan, Targets& t, int used, int* count) {
  void* p[16];
  for (int i = 0; i < 16; ++i) p[i] = i < kMaxTargets ? static_cast<void*>(t.bytes[i]) : nullptr;
  if (count != nullptr) p[used] = count;
  return scan(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14],
              p[15]);
}

[[noreturn]] void mismatch(const Format& f, const char* what) {
  std::fprintf(stderr, "format \"%s\" (host \"%s\"): %s\n", f.text.c_str(), f.host.c_str(), what);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider in(bytes, size);
  const Format format = draw_format(in);
  if (format.targets > kMaxTargets) return 0;
  const std::string data = in.ConsumeRemainingBytesAsString();
  if (data.size() > kMaxData) return 0;  // every text target must hold what a scan can take

  static const std::string path = "/tmp/velkshim-fuzz-scan-" + std::to_string(getpid());
  FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(data.data(), 1, data.size(), out);
  std::fclose(out);

  const Velkshim& api = velkshim();
  VelkFile* stream = api.fopen(path.c_str(), "r");
  if (stream == nullptr) mismatch(format, "fopen");
  const std::string counted = format.host + "%n";
  bool seven_bit = true;
  for (unsigned char c : data) seven_bit = seven_bit && c < 128;
  size_t position = 0;
  for (int call = 0; call < 64; ++call) {
    const std::string rest = data.substr(position);
    Targets ours(format.targets), theirs(format.targets);
    int consumed = -1;
    int expected = scan_into([&](auto... p) { return std::sscanf(rest.c_str(), counted.c_str(), p...); }, theirs,
                             format.host_targets, &consumed);
    int got = scan_into([&](auto... p) { return api.fscanf(stream, format.text.c_str(), p...); }, ours, 0, nullptr);
    if (got != expected) mismatch(format, "result");
    if (!ours.same(theirs, seven_bit ? 0 : format.wide)) mismatch(format, "values");
    if (consumed < 0) break;
    position += static_cast<size_t>(consumed);
    int next = api.fgetc(stream);
    if (next != (position < data.size() ? static_cast<unsigned char>(data[position]) : -1)) mismatch(format, "position");
    if (next >= 0) api.fseek(stream, -1, 1);
    if (consumed == 0) break;
  }
  api.fclose(stream);
  return 0;
}
