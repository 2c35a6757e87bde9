// Formats built from the input, each run through the module's vsnprintf with
// a buffer of exactly the text's size and through the host's snprintf: the
// texts and lengths must agree, and the module's scratch must never overflow
// (the sanitizers watch the system formatter's writes).
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "module.h"
#include "draw.h"

namespace {

template <class... Args>
void compare(const std::string& format, Args... args) {
  int expected = std::snprintf(nullptr, 0, format.c_str(), args...);
  if (expected < 0) return;
  std::vector<char> host(static_cast<size_t>(expected) + 1);
  std::snprintf(host.data(), host.size(), format.c_str(), args...);
  std::vector<char> ours(host.size() + 16, '\x7f');
  int got = velkshim().snprintf(ours.data(), host.size(), format.c_str(), args...);
  if (got != expected || std::memcmp(ours.data(), host.data(), host.size()) != 0 || ours[host.size()] != '\x7f') {
    std::fprintf(stderr, "format \"%s\": module %d, host %d\n", format.c_str(), got, expected);
    __builtin_trap();
  }
}

using namespace velk_fuzz;

template <class Next>
void with_stars(FuzzedDataProvider& in, bool width_star, bool precision_star, Next next) {
  int width = in.ConsumeIntegralInRange<int>(-300, 300);
  int precision = in.ConsumeIntegralInRange<int>(-5, 400);
  if (width_star && precision_star) return next(width, precision);
  if (width_star) return next(width);
  if (precision_star) return next(precision);
  next();
}

void one_conversion(FuzzedDataProvider& in, std::string& literal_pool) {
  const Conversion& conversion = kConversions[in.ConsumeIntegralInRange<size_t>(0, std::size(kConversions) - 1)];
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
    if (precision_star) format += '*';
    else if (in.ConsumeBool()) format += std::to_string(in.ConsumeIntegralInRange<int>(0, 600));
  }
  std::string lengths = conversion.lengths;
  char length = lengths[in.ConsumeIntegralInRange<size_t>(0, lengths.size() - 1)];
  format += length_text(length);
  format += conversion.letter;
  format += in.ConsumeBool() ? ">" : "";

  auto run = [&](auto... stars) {
    switch (conversion.letter) {
      case 'c': return compare(format, stars..., in.ConsumeIntegral<int>());
      case 's': return compare(format, stars..., literal_pool.c_str());
      case 'p': return compare(format, stars..., reinterpret_cast<void*>(in.ConsumeIntegral<uintptr_t>()));
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        if (length == 'L') return compare(format, stars..., static_cast<long double>(pick_double(in)) * (in.ConsumeBool() ? 1e300L : 1.0L));
        return compare(format, stars..., pick_double(in));
      default:
        switch (length) {
          case 'l': return compare(format, stars..., in.ConsumeIntegral<long>());
          case 'q': return compare(format, stars..., in.ConsumeIntegral<long long>());
          case 'j': return compare(format, stars..., in.ConsumeIntegral<intmax_t>());
          case 'z': return compare(format, stars..., in.ConsumeIntegral<size_t>());
          case 't': return compare(format, stars..., in.ConsumeIntegral<ptrdiff_t>());
          default: return compare(format, stars..., in.ConsumeIntegral<int>());
        }
    }
  };
  if (conversion.letter == '%') return compare(std::string("<%%>"));
  with_stars(in, width_star, precision_star, run);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::string pool = in.ConsumeRandomLengthString(64);
  pool.resize(std::strlen(pool.c_str()));
  if (in.ConsumeBool()) pool.append(in.ConsumeIntegralInRange<size_t>(0, 3000), 'w');
  while (in.remaining_bytes() > 0) one_conversion(in, pool);
  return 0;
}
