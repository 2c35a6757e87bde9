#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "module.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
double from_bits(std::uint64_t b) { return std::bit_cast<double>(b); }

// Compared as bit patterns, so that -0.0 and +0.0 differ.
#define EXPECT_SAME_DOUBLE(expected, actual) EXPECT_EQ(bits(expected), bits(actual)) << (expected) << " vs " << (actual)

struct TextCase {
  const char* text;
  double expected;
};

const TextCase text_cases[] = {
    {"123", 123},
    {"-2.5", -2.5},
    {".5", 0.5},
    {"1.5e1", 15},
    {"1E+2", 100},
    {"2e", 2},
    {"2e+", 2},
    {"7x", 7},
    {"+5", 0},
    {" 5", 0},
    {"", 0},
    {"-", -0.0},
    {"-0", -0.0},
    {"1.e2", 100},
    {"5\xB2", 5},  // a byte above 127 is no digit
    {"12.5e-1z", 1.25},
    // Downward scaling multiplies by the inexact 0.1 once per place.
    {"0.3", 0x1.3333333333334p-2},     // 0.30000000000000004
    {"1e-2", 0x1.47ae147ae147cp-7},    // 0.010000000000000002
    {"1e999999999", inf},
    {"-1e999999999", -inf},
    {"1e-999999999", 0},
    {"1e99999999999999999999", inf},   // exponent digits beyond int saturate
    {"1e-99999999999999999999", 0},
    {"0e999999999", 0},
};

TEST(Atof, ConvertsByAccumulateAndScale) {
  for (const TextCase& c : text_cases) {
    SCOPED_TRACE(c.text);
    EXPECT_SAME_DOUBLE(c.expected, velkshim().atof(c.text));
  }
}

TEST(Strtod, ConvertsLikeAtofAndNeverWritesEnd) {
  char marker[] = "marker";
  for (const TextCase& c : text_cases) {
    SCOPED_TRACE(c.text);
    char* end = marker;
    EXPECT_SAME_DOUBLE(c.expected, velkshim().strtod(c.text, &end));
    EXPECT_EQ(end, marker);
    EXPECT_SAME_DOUBLE(c.expected, velkshim().strtod(c.text, nullptr));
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
  const std::uint64_t cases[][2] = {
      {bits(-2.5), bits(2.5)},
      {bits(2.5), bits(2.5)},
      {bits(-0.0), bits(0.0)},
      {bits(-inf), bits(inf)},
      {0x8000000000000001, 0x0000000000000001},  // subnormal
      {0xFFF8000000000123, 0x7FF8000000000123},  // NaN payload kept
  };
  for (const auto& c : cases) EXPECT_EQ(c[1], bits(velkshim().fabs(from_bits(c[0])))) << std::hex << c[0];
}

TEST(Fmod, RemainderThroughTruncatedQuotient) {
  const double cases[][3] = {
      {5.5, 2, 1.5},
      {-5.5, 2, -1.5},
      {5.5, -2, 1.5},
      {7, 7, 0},
      {-0.0, 1, -0.0},
      {0.5, 3, 0.5},
      {1, 0.1, 0},  // 1 - 10 * 0.1 rounds to 0; the exact remainder is not
      {2147483647.5, 1, 0.5},
      {-2147483648.5, 1, -0.5},
      {1, inf, 1},
      {-1, -inf, -1},
      // Quotients far beyond 32 bits: the exact remainder, with the sign of x.
      {1e300, 3, 0},
      {-1e300, 3, -0.0},
      {1e300, 7, 1},
      {-1e300, -7, -1},
      {2147483648.5, 1, 0.5},
      {0x1.fffffffffffffp1023, 0.1, 0x1.99999999999ap-5},
      {0x1.fffffffffffffp1023, 0x0.0000000000003p-1022, 0x0.0000000000002p-1022},
      {0x1p1023, 0x1p-1074, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c[0] << " mod " << c[1]);
    EXPECT_SAME_DOUBLE(c[2], velkshim().fmod(c[0], c[1]));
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
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double cases[][2] = {{1, 0}, {0, 0}, {1, -0.0}, {inf, 1}, {-inf, inf}, {nan, 1}, {1, nan}, {nan, 0}};
  for (const auto& c : cases) EXPECT_TRUE(std::isnan(velkshim().fmod(c[0], c[1]))) << c[0] << " mod " << c[1];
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
  struct Case {
    std::uint64_t x, fraction;
    int exponent;
  };
  const Case cases[] = {
      {bits(8), bits(0.5), 4},
      {bits(-3), bits(-0.75), 2},
      {bits(0.1), bits(0.8), -3},
      {bits(1), bits(0.5), 1},
      {bits(0.0), bits(0.0), 0},
      {bits(-0.0), bits(-0.0), 0},
      {0x0000000000000001, bits(0.5), -1073},               // smallest subnormal
      {0x800FFFFFFFFFFFFF, 0xBFEFFFFFFFFFFFFE, -1022},      // largest subnormal, negative
      {0x7FEFFFFFFFFFFFFF, 0x3FEFFFFFFFFFFFFF, 1024},
      {bits(inf), bits(inf), 0},
      {bits(-inf), bits(-inf), 0},
      {0x7FF8000000000123, 0x7FF8000000000123, 0},
  };
  for (const Case& c : cases) {
    int exponent = 12345;
    EXPECT_EQ(c.fraction, bits(velkshim().frexp(from_bits(c.x), &exponent))) << std::hex << c.x;
    EXPECT_EQ(c.exponent, exponent) << std::hex << c.x;
  }
}

}  // namespace
