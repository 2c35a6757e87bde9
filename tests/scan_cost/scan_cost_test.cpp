// fscanf costs in proportion to what it consumes: a loop that reads a file to
// its end hands the system scanner at most 11 times as many bytes for 10
// times the data, whatever the format. The scanner's own work follows the
// length of the text it is handed (it measures the text first), so the
// bytes are counted here, in place of a clock.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>

#include "module_stream.h"

namespace {

unsigned long long handed = 0;

}  // namespace

extern "C" int __isoc99_vsscanf(const char* text, const char* format, va_list args) {
  using scanner = int (*)(const char*, const char*, va_list);
  static const auto next = reinterpret_cast<scanner>(dlsym(RTLD_NEXT, "__isoc99_vsscanf"));
  handed += std::strlen(text);
  return next(text, format, args);
}

namespace {

struct CostCase {
  const char* format;
  const char* unit;  // the data is this, repeated
};

void PrintTo(const CostCase& c, std::ostream* out) {
  *out << '"' << c.format << "\" over " << testing::PrintToString(std::string(c.unit));
}

// Reads the whole data with the case's format, stepping over a byte where a
// call takes nothing; returns the bytes the module handed the scanner.
unsigned long long bytes_handed(const CostCase& c, int units) {
  std::string data;
  for (int i = 0; i < units; ++i) data += c.unit;
  const Velkshim& api = velkshim();
  velk_test::ModuleStream stream(data);
  if (stream.get() == nullptr) return 0;
  alignas(long double) char targets[4][64];
  handed = 0;
  for (std::size_t calls = 0; api.feof(stream.get()) == 0 && calls < 2 * data.size(); ++calls)
    if (api.fscanf(stream.get(), c.format, targets[0], targets[1], targets[2], targets[3]) <= 0)
      api.fgetc(stream.get());
  EXPECT_EQ(api.feof(stream.get()), 1) << "the loop did not reach the end";
  return handed;
}

class ScanCost : public testing::TestWithParam<CostCase> {};

TEST_P(ScanCost, TenTimesTheDataCostsAtMostElevenTimes) {
  constexpr int kUnits = 2000;
  const unsigned long long small = bytes_handed(GetParam(), kUnits);
  const unsigned long long large = bytes_handed(GetParam(), 10 * kUnits);
  ASSERT_GT(small, 0u);
  EXPECT_LE(large, 11 * small) << "ratio " << static_cast<double>(large) / static_cast<double>(small);
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, ScanCost,
    testing::Values(
        // Integers: a leading zero makes %i octal, so it stops at an 8 or a 9.
        CostCase{"%d", "12 "}, CostCase{"%3d", "12345 "}, CostCase{"%i%1d", "09"}, CostCase{"%i%c", "08"},
        CostCase{"%i", "0x1f "}, CostCase{"%i", "-017,"}, CostCase{"%o", "0789"}, CostCase{"%x", "ffg"},
        CostCase{"%2x%u", "ab12 "}, CostCase{"%X", "FFg"}, CostCase{"%hhd%n", "300 "}, CostCase{"%p", "0x1fz"},
        // Floating items, whole, cut by a width, and failing part way.
        CostCase{"%lf", "1.5 "}, CostCase{"%5lf", "1.25e3"}, CostCase{"%lf", "-.x"}, CostCase{"%lf", "infx"},
        CostCase{"%lf", "0x1p"}, CostCase{"%e", "1e5 "}, CostCase{"%4g", "-.5e-3,"}, CostCase{"%la", "0x1.8p3 "},
        // Words, letters and sets, narrow and wide; bytes the C locale
        // cannot convert make a wide conversion fail.
        CostCase{"%s", "word "}, CostCase{"%3s", "abcdefg"}, CostCase{"%c", "ab"}, CostCase{"%4c", "abcdef"},
        CostCase{"%[a-z]", "abc1"}, CostCase{"%[^\n]", "line\n"}, CostCase{"%lc", "a\xe9"},
        CostCase{"%3lc", "abc\xe9"}, CostCase{"%ls", "\xff "}, CostCase{"%ls", "ab\xff"},
        CostCase{"%S", "ab\xff"}, CostCase{"%C", "a\xe9"}, CostCase{"%5[0-9]", "123456789x"}, CostCase{"%l[a-z]", "B"}, CostCase{"%l[a-z]", "a\xe9"}, CostCase{"%*l[^\n]", "line\xff\n"},
        // Literals and %% between the conversions.
        CostCase{"x%d", "y5"}, CostCase{"%%%d", "%5"}, CostCase{"%d,%d;", "1,2;"}));

}  // namespace
