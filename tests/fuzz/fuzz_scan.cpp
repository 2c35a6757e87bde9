// Repeated fscanf over a file from the input, against the host's sscanf of
// the whole rest of the data at once: the module scans through windows of the
// stream, and no window may change what a scan of everything would give.
// Where the whole format matches, the module must also stand exactly where
// the host's %n says the scan ended.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "module.h"

namespace {

struct Row {
  const char* format;
  const char* targets;  // one letter a conversion: i int, l long, d double, f float, s text
};

constexpr Row kRows[] = {
    {"%d", "i"},          {"%d%d", "ii"},      {" %d,", "i"},       {"%x", "i"},         {"%o", "i"},
    {"%i", "i"},          {"%u", "i"},         {"%ld", "l"},        {"%lf", "d"},        {"%f", "f"},
    {"%le %lg", "dd"},    {"%s", "s"},         {"%5s", "s"},        {"%[a-z]", "s"},     {"%[^\n]", "s"},
    {"%3c", "s"},         {"%c", "s"},         {"%d %s", "is"},     {"%*d %d", "i"},     {"%lf;%lf", "dd"},
    {"%%%d", "i"},        {"x%d", "i"},        {"%2d%3d", "ii"},    {"%[0-9]%s", "ss"},  {"%ld %[^,],", "ls"},
};

struct Targets {
  int ints[4];
  long longs[4];
  double doubles[4];
  float floats[4];
  char texts[4][1100];

  Targets() { std::memset(this, 0x5a, sizeof *this); }

  void* pointer(char kind, int index) {
    switch (kind) {
      case 'i': return &ints[index];
      case 'l': return &longs[index];
      case 'd': return &doubles[index];
      case 'f': return &floats[index];
      default: return texts[index];
    }
  }
};

template <class Scan>
int scan_into(Scan scan, const Row& row, Targets& t, int* count) {
  void* p[4] = {};
  int n = 0;
  for (const char* k = row.targets; *k != 0; ++k, ++n) p[n] = t.pointer(*k, n);
  p[n] = count;
  return scan(p[0], p[1], p[2], p[3]);
}

[[noreturn]] void mismatch(const Row& row, const char* what) {
  std::fprintf(stderr, "format \"%s\": %s\n", row.format, what);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider in(bytes, size);
  const Row& row = kRows[in.ConsumeIntegralInRange<size_t>(0, std::size(kRows) - 1)];
  const std::string data = in.ConsumeRemainingBytesAsString();
  if (data.size() > 1000) return 0;  // every text target must hold what a scan can take

  static const std::string path = "/tmp/velkshim-fuzz-scan-" + std::to_string(getpid());
  FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(data.data(), 1, data.size(), out);
  std::fclose(out);

  const Velkshim& api = velkshim();
  VelkFile* stream = api.fopen(path.c_str(), "r");
  if (stream == nullptr) mismatch(row, "fopen");
  const std::string counted = std::string(row.format) + "%n";
  const int conversions = static_cast<int>(std::strlen(row.targets));
  size_t position = 0;
  for (int call = 0; call < 64; ++call) {
    const std::string rest = data.substr(position);
    Targets ours, theirs;
    int consumed = -1;
    int expected = scan_into([&](auto... p) { return std::sscanf(rest.c_str(), counted.c_str(), p...); }, row, theirs, &consumed);
    int got = scan_into([&](auto... p) { return api.fscanf(stream, row.format, p...); }, row, ours, nullptr);
    if (got != expected) mismatch(row, "result");
    if (std::memcmp(&ours, &theirs, sizeof ours) != 0) mismatch(row, "values");
    if (expected != conversions || consumed < 0) break;
    position += static_cast<size_t>(consumed);
    int next = api.fgetc(stream);
    if (next != (position < data.size() ? static_cast<unsigned char>(data[position]) : -1)) mismatch(row, "position");
    if (next >= 0) api.fseek(stream, -1, 1);
    if (consumed == 0) break;
  }
  api.fclose(stream);
  return 0;
}
