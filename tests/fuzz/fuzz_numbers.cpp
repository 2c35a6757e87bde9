// Number conversions on arbitrary input: atof and strtod agree bit for bit and
// strtod never writes its end pointer; frexp splits exactly; fmod equals the
// exact ISO C remainder wherever the 32-bit quotient cannot hold, and has the
// sign of x and a magnitude below |y| everywhere.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "draw.h"
#include "module.h"

namespace {

unsigned long long bits(double x) {
  unsigned long long b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

[[noreturn]] void fail(const char* what, double a, double b) {
  std::fprintf(stderr, "%s: %a %a\n", what, a, b);
  __builtin_trap();
}

void check_text(const std::string& text) {
  const Velkshim& api = velkshim();
  char sentinel = 0;
  char* end = &sentinel;
  double a = api.atof(text.c_str());
  double b = api.strtod(text.c_str(), &end);
  if (bits(a) != bits(b) || end != &sentinel) fail("atof/strtod", a, b);
}

void check_frexp(double x) {
  int e = 12345;
  double m = velkshim().frexp(x, &e);
  if (!std::isfinite(x) || x == 0) {
    if (bits(m) != bits(x) || e != 0) fail("frexp special", x, m);
    return;
  }
  if (!(std::fabs(m) >= 0.5 && std::fabs(m) < 1) || std::ldexp(m, e) != x) fail("frexp", x, m);
}

void check_fmod(double x, double y) {
  double q = x / y;
  bool quotient_fits = std::isfinite(q) && std::trunc(q) >= -2147483648.0 && std::trunc(q) <= 2147483647.0;
  double ours = velkshim().fmod(x, y);
  if (quotient_fits && std::isfinite(x) && std::isfinite(y) && y != 0) {
    // The 32-bit rule applies, but the result stays a remainder.
    bool same_sign = ours == 0 || std::signbit(ours) == std::signbit(x);
    if (!same_sign || !(std::fabs(ours) < std::fabs(y))) fail("fmod range", x, y);
    return;
  }
  double exact = std::fmod(x, y);
  if (std::isnan(exact) ? !std::isnan(ours) : bits(ours) != bits(exact)) fail("fmod", x, y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const velk_fuzz::NumbersInput input = velk_fuzz::draw_numbers(in);
  velk_fuzz::record(velk_fuzz::describe(input));
  check_frexp(input.x);
  check_fmod(input.x, input.y);
  check_text(input.text);
  return 0;
}
