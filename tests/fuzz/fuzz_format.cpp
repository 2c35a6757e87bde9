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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const velk_fuzz::FormatInput input = velk_fuzz::draw_formats(in);
  velk_fuzz::record(velk_fuzz::describe(input));
  for (const velk_fuzz::FormatCall& call : input.calls)
    velk_fuzz::run_call(call, input.pool, velk_fuzz::Widths::as_drawn,
                        [](const std::string& format, auto... args) { compare(format, args...); });
  return 0;
}
