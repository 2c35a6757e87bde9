#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "module.h"
#include "numbers_cases.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
double from_bits(std::uint64_t b) { return std::bit_cast<double>(b); }

// Compared as bit patterns, so that -0.0 and +0.0 differ.
#define EXPECT_SAME_DOUBLE(expected, actual) EXPECT_EQ(bits(expected), bits(actual)) << (expected) << " vs " << (actual)

TEST(Atof, ConvertsByAccumulateAndScale) {
  for (const velk_atof_case& c : velk_atof_cases) {
    SCOPED_TRACE(c.text);
    EXPECT_SAME_DOUBLE(from_bits(c.bits), velkshim().atof(c.text));
  }
}

TEST(Strtod, ConvertsLikeAtofAndNeverWritesEnd) {
  char marker[] = "marker";
  for (const velk_atof_case& c : velk_atof_cases) {
    SCOPED_TRACE(c.text);
    char* end = marker;
    EXPECT_SAME_DOUBLE(from_bits(c.bits), velkshim().strtod(c.text, &end));
    EXPECT_EQ(end, marker);
    EXPECT_SAME_DOUBLE(from_bits(c.bits), velkshim().strtod(c.text, nullptr));
  }
}

// Every digit is accumulated, even past infinity, and the scale of a long
// fraction is kept exactly.
TEST(Atof, LongTexts) {
  const std::string zeros(100000, '0');
  EXPECT_SAME_DOUBLE(inf, velkshim().atof(("1" + zeros).c_str()));
  EXPECT_SAME_DOUBLE(-inf, velkshim().atof(("-" + std::string(100000, '9')).c_str()));
  EXPECT_SAME_DOUBLE(1.0, velkshim().atof(("0." + zeros + "1e100001").c_str()));
  EXPECT_SAME_DOUBLE(0.0, velkshim().atof(("0." + zeros + "1").c_str()));
  // Digits past what the accumulator holds still scale: an ordinary number.
  EXPECT_NEAR(1.0, velkshim().atof(("1" + std::string(400, '0') + "e-400").c_str()), 1e-13);
  EXPECT_NEAR(1.0 / 3, velkshim().atof(("0." + std::string(100000, '3')).c_str()), 1e-13);
}

TEST(Fabs, ClearsTheSignBitOnly) {
  for (const auto& c : velk_fabs_cases) EXPECT_EQ(c[1], bits(velkshim().fabs(from_bits(c[0])))) << std::hex << c[0];
}

TEST(Fmod, RemainderThroughTruncatedQuotient) {
  for (const velk_fmod_case& c : velk_fmod_cases) {
    SCOPED_TRACE(testing::Message() << from_bits(c.x) << " mod " << from_bits(c.y));
    EXPECT_SAME_DOUBLE(from_bits(c.result), velkshim().fmod(from_bits(c.x), from_bits(c.y)));
  }
}

// Near multiples of y, where the rounded quotient is most often one off: the
// result always has the sign of x (or is zero) and a magnitude below |y|. It
// is x - q*y itself wherever that lies in this range, else the exact remainder.
TEST(Fmod, NearMultiplesStayInRange) {
  std::uint64_t state = 0x9E3779B97F4A7C15;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  int wrong = 0;
  for (int i = 0; i < 200000 && wrong < 5; ++i) {
    const double y = std::ldexp(static_cast<double>(next() >> 11), -53) * 1000 + 0.001;
    double x = static_cast<double>(next() % 2000000000u + 1) * y;
    for (int steps = static_cast<int>(next() % 8); steps > 0; --steps) x = std::nextafter(x, (next() & 1) ? 0.0 : inf);
    if (next() & 1) x = -x;
    const volatile double multiple = static_cast<double>(static_cast<std::int32_t>(x / y)) * y;
    const double direct = x - multiple;
    const bool in_range = (direct == 0 || std::signbit(direct) == std::signbit(x)) && std::fabs(direct) < y;
    const double expected = in_range ? direct : std::fmod(x, y);
    const double got = velkshim().fmod(x, y);
    if (bits(got) != bits(expected)) {
      ++wrong;
      ADD_FAILURE() << std::hexfloat << x << " mod " << y << ": got " << got << ", want " << expected;
    }
  }
}

TEST(Fmod, NaNWhereNoRemainderExists) {
  for (const auto& c : velk_fmod_nan_cases) {
    const double x = from_bits(c[0]), y = from_bits(c[1]);
    EXPECT_TRUE(std::isnan(velkshim().fmod(x, y))) << x << " mod " << y;
  }
}

// Wherever x / y leaves the 32-bit range the result is the exact remainder,
// which the host library computes too.
TEST(Fmod, ExactBeyondThe32BitQuotient) {
  const double xs[] = {1e300, -7.25e250, 0x1.fffffffffffffp1023, 3e10, 123456789012.345, 0x1p-1000};
  const double ys[] = {3, -0.1, 7.5e-200, 1e-5, 0x1p-1074, 0x0.fffffffffffffp-1022, 1.7, 9.99e-301};
  for (double x : xs) {
    for (double y : ys) {
      if (std::fabs(x / y) < 2147483648.0) continue;
      SCOPED_TRACE(testing::Message() << x << " mod " << y);
      EXPECT_SAME_DOUBLE(std::fmod(x, y), velkshim().fmod(x, y));
    }
  }
}

TEST(Frexp, SplitsIntoFractionAndPowerOfTwo) {
  for (const velk_frexp_case& c : velk_frexp_cases) {
    int exponent = 12345;
    EXPECT_EQ(c.fraction, bits(velkshim().frexp(from_bits(c.x), &exponent))) << std::hex << c.x;
    EXPECT_EQ(c.exponent, exponent) << std::hex << c.x;
  }
}

}  // namespace
