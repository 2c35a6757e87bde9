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

using velk_fuzz::kMaxScanData;
using velk_fuzz::kMaxScanTargets;
using velk_fuzz::ScanFormat;
constexpr size_t kTargetSize = 4 * kMaxScanData + 16;  // a wide text of every byte of the data

// The first `used` targets start with the same bytes; the others are unused.
struct Targets {
  explicit Targets(int used) : used(used) { std::memset(bytes, 0x5a, used * kTargetSize); }
  bool same(const Targets& other, unsigned skipped) const {
    for (int i = 0; i < used; ++i)
      if ((skipped & (1u << i)) == 0 && std::memcmp(bytes[i], other.bytes[i], kTargetSize) != 0) return false;
    return true;
  }

  int used;
  alignas(16) unsigned char bytes[kMaxScanTargets][kTargetSize];
};

template <class Scan>
int scan_into(Scan scan, Targets& t, int used, int* count) {
  void* p[16];
  for (int i = 0; i < 16; ++i) p[i] = i < kMaxScanTargets ? static_cast<void*>(t.bytes[i]) : nullptr;
  if (count != nullptr) p[used] = count;
  return scan(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14],
              p[15]);
}

[[noreturn]] void mismatch(const ScanFormat& f, const char* what) {
  std::fprintf(stderr, "format \"%s\" (host \"%s\"): %s\n", f.text.c_str(), f.host.c_str(), what);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider in(bytes, size);
  const velk_fuzz::ScanInput input = velk_fuzz::draw_scan(in);
  velk_fuzz::record(velk_fuzz::describe(input));
  // Every text target must hold what a scan can take.
  if (!velk_fuzz::scannable(input)) return 0;
  const ScanFormat& format = input.format;
  const std::string& data = input.data;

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
    Targets ours(format.targets()), theirs(format.targets());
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
