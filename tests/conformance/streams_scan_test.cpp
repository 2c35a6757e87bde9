// Formatted reads: each row runs through the module and through this
// program's own C library on the same file, and the two must agree on the
// result, every value and the next byte read.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "check_fixtures.h"
#include "module_stream.h"
#include "streams_cases.h"

// Rows print by what they show in failure messages.
void PrintTo(const velk_scan_stop_case& c, std::ostream* out) { *out << c.name; }
void PrintTo(const velk_scan_case& c, std::ostream* out) { *out << c.name; }
void PrintTo(const velk_scan_count_case& c, std::ostream* out) { *out << c.format; }

namespace {

using velk_test::FixtureFile;
using velk_test::ModuleStream;

// Where the values of a row go; the format names which arguments it takes.
enum class Args { ints, doubles, words, int_word, floats };

struct Values {
  int ints[3];
  double doubles[2];
  char words[2][64];
  float floats[2];

  Values() { std::memset(this, 0x5a, sizeof *this); }
};

struct Outcome {
  int result;
  Values values;
  int next;
};

template <class Scan>
int call(Scan scan, Args args, const char* format, Values& v) {
  switch (args) {
    case Args::ints:
      return scan(format, &v.ints[0], &v.ints[1], &v.ints[2]);
    case Args::doubles:
      return scan(format, &v.doubles[0], &v.doubles[1]);
    case Args::words:
      return scan(format, v.words[0], v.words[1]);
    case Args::int_word:
      return scan(format, &v.ints[0], v.words[0], &v.ints[1]);
    case Args::floats:
      return scan(format, &v.floats[0], &v.floats[1]);
  }
  return -99;
}

Outcome through_module(const std::string& input, Args args, const char* format) {
  const Velkshim& api = velkshim();
  ModuleStream stream(input);
  Outcome out{-99, {}, -99};
  if (stream.get() == nullptr) return out;
  out.result = call([&](const char* f, auto... a) { return api.fscanf(stream.get(), f, a...); }, args, format, out.values);
  out.next = api.fgetc(stream.get());
  return out;
}

Outcome through_host(const std::string& input, Args args, const char* format) {
  FixtureFile file(input);
  Outcome out{-99, {}, -99};
  std::FILE* stream = std::fopen(file.path(), "rb");
  if (stream == nullptr) return out;
  out.result = call([&](const char* f, auto... a) { return std::fscanf(stream, f, a...); }, args, format, out.values);
  out.next = std::fgetc(stream);
  std::fclose(stream);
  return out;
}

void expect_same_values(const Values& ours, const Values& theirs) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ours.ints[i], theirs.ints[i]) << "int " << i;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(0, std::memcmp(&ours.doubles[i], &theirs.doubles[i], sizeof(double))) << "double " << i;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(0, std::memcmp(&ours.floats[i], &theirs.floats[i], sizeof(float))) << "float " << i;
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(std::string(ours.words[i], sizeof ours.words[i]), std::string(theirs.words[i], sizeof theirs.words[i]))
        << "word " << i;
}

struct ScanCase {
  const char* format;
  std::string input;
  Args args;
  // The host's format where the module refuses a directive: the caller's cut
  // before it, since the module's scan ends there.
  const char* host_format = nullptr;
};

void PrintTo(const ScanCase& c, std::ostream* out) {
  *out << '"' << c.format << "\" over " << testing::PrintToString(c.input.substr(0, 40));
}

class ScanLikeTheHost : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanLikeTheHost, SameResultValuesAndNextByte) {
  const ScanCase& c = GetParam();
  Outcome ours = through_module(c.input, c.args, c.format);
  Outcome theirs = through_host(c.input, c.args, c.host_format != nullptr ? c.host_format : c.format);
  EXPECT_EQ(ours.result, theirs.result);
  expect_same_values(ours.values, theirs.values);
  EXPECT_EQ(ours.next, theirs.next);
}

std::string many_numbers_format() {
  std::string format;
  for (int i = 0; i < 20; ++i) format += "%*d";
  return format + "%d%n";
}

std::string many_passes_format() {
  std::string format;
  for (int i = 0; i < 40; ++i) format += i % 2 == 0 ? "%*d" : " %*d";
  return format + "%d%n";
}

// A first pass that assigns one item, the rest of the format in a second.
std::string two_passes_format() {
  std::string format = "%d";
  for (int i = 0; i < 31; ++i) format += "%*d";
  return format + "%d%d";
}

// Exactly one directive in the last pass.
std::string one_in_last_pass_format() {
  std::string format;
  for (int i = 0; i < 32; ++i) format += "%*d";
  return format + "%d";
}

std::string numbers_from_one(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::to_string(i) + ' ';
  return text;
}

// mingw-w64's scanner reads "%as", "%aS" and "%a[" as allocating
// conversions; on the PE build its reference spells the ISO meaning (the
// floating conversion, then the letter) another way.
#ifdef _WIN32
constexpr const char* kIsoA(const char* spelled) { return spelled; }
#else
constexpr const char* kIsoA(const char*) { return nullptr; }
#endif

const std::string kManyNumbersFormat = many_numbers_format();
const std::string kManyPassesFormat = many_passes_format();
const std::string kTwoPassesFormat = two_passes_format();
const std::string kOneInLastPassFormat = one_in_last_pass_format();

INSTANTIATE_TEST_SUITE_P(
    Formats, ScanLikeTheHost,
    testing::Values(
        // Numbers and the white space around them.
        ScanCase{"%d", "12 34", Args::ints}, ScanCase{"%d%d", "12 34", Args::ints},
        ScanCase{"%d %d", "12\n\n 34x", Args::ints}, ScanCase{"%d,%d", "7,8,9", Args::ints},
        ScanCase{"%d", "-12 ", Args::ints}, ScanCase{"%d", "+7", Args::ints},
        ScanCase{"%2d%d", "12345", Args::ints}, ScanCase{"%*d %d", "1 2", Args::ints},
        ScanCase{"%x %i %o", "ff 0x1A 17 9", Args::ints}, ScanCase{"%u", "42", Args::ints},
        ScanCase{"%x", "0xg", Args::ints}, ScanCase{"%d%n", "123 4", Args::ints},
        ScanCase{"%d", std::string("12\0" "3", 4), Args::ints},
        ScanCase{"%lf", "2.5e3 x", Args::doubles}, ScanCase{"%lf %lf", "-1.5 .25", Args::doubles},
        ScanCase{"%lf", "1ex", Args::doubles}, ScanCase{"%lf", "1e+x", Args::doubles},
        ScanCase{"%lf", "100ergs", Args::doubles}, ScanCase{"%lf", "infx", Args::doubles},
        ScanCase{"%lf", "nan(abc x", Args::doubles}, ScanCase{"%lf", "0x1p3 ", Args::doubles},
        // Failures: the position stays after the directives that matched and
        // the white space a failing conversion skipped.
        ScanCase{"%d", "", Args::ints}, ScanCase{"%d", "   ", Args::ints}, ScanCase{"%d", "  x", Args::ints},
        ScanCase{"%d %d", "1 x", Args::ints}, ScanCase{"x%d", "y5", Args::ints},
        ScanCase{" x%d", "  y5", Args::ints}, ScanCase{"abc%d", "abx", Args::ints},
        ScanCase{"%%%d", "%5", Args::ints}, ScanCase{"%d%%", "5 x", Args::ints},
        ScanCase{"%s", "   ", Args::words}, ScanCase{"%[a-z]", "1", Args::words},
        // Strings, characters and sets.
        ScanCase{"%63s%63s", "hello world", Args::words}, ScanCase{"%3s", "abcdef", Args::words},
        ScanCase{"%c", " a", Args::words}, ScanCase{" %c", "  a", Args::words}, ScanCase{"%5c", "abc", Args::words},
        ScanCase{"%[a-z]", "abc1", Args::words}, ScanCase{"%[^,],%63s", "key,42", Args::words},
        ScanCase{"%[]a]", "]a]b", Args::words}, ScanCase{"%[^]]", "ab]c", Args::words},
        ScanCase{"%d%63s", "12abc", Args::int_word}, ScanCase{"%d %63[^\n]%n", "5 rest of line\nnext", Args::int_word},
        // Items and formats larger than the first window and the first pass.
        ScanCase{"%d", std::string(100, ' ') + "12345 6", Args::ints},
        ScanCase{"%d", std::string(60, ' ') + "123456789 ", Args::ints},
        ScanCase{"%*s%n", std::string(5000, 'w') + " z", Args::ints},
        ScanCase{"%*[^\n]%n", std::string(3000, 'q') + "\nx", Args::ints},
        ScanCase{"%lf", std::string(2000, '1') + ".5 ", Args::doubles},
        ScanCase{"%lf", std::string(60, ' ') + "infinity x", Args::doubles},
        ScanCase{kManyNumbersFormat.c_str(), numbers_from_one(30), Args::ints},
        ScanCase{kManyNumbersFormat.c_str(), numbers_from_one(18) + " x", Args::ints},
        ScanCase{kManyPassesFormat.c_str(), numbers_from_one(50), Args::ints},
        ScanCase{kManyPassesFormat.c_str(), numbers_from_one(39) + " x", Args::ints},
        // Items assigned in both passes, then a failure or the end in the second.
        ScanCase{kTwoPassesFormat.c_str(), numbers_from_one(33) + " x", Args::ints},
        ScanCase{kTwoPassesFormat.c_str(), numbers_from_one(32), Args::ints},
        ScanCase{kOneInLastPassFormat.c_str(), numbers_from_one(40), Args::ints},
        // A directive that takes nothing opens the format.
        ScanCase{" %d %d", "12 34", Args::ints}, ScanCase{"%n%d", "56 7", Args::ints},
        // The flags in any order around the suppression.
        ScanCase{"%'*d %d", "123 456 789", Args::ints}, ScanCase{"%I*d %d", "123 456 789", Args::ints},
        ScanCase{"%*'d %d", "123 456 789", Args::ints}, ScanCase{"%'I*d%n %'d", "1 2", Args::ints},
        // %a is the floating conversion, whatever letter follows it.
        ScanCase{"%as", "0x1p3s", Args::floats, kIsoA("%a%*[s]")},
        ScanCase{"%a[", "0x1p-1[", Args::floats, kIsoA("%a%*[[]")},
        ScanCase{"%aS%n", "2.5S", Args::floats, kIsoA("%a%*[S]%n")},
        // Widths bound numbers and letters.
        ScanCase{"%2x%2x%x", "abcdef0123 ", Args::ints}, ScanCase{"%3d%*c%d", "1234a56", Args::ints},
        ScanCase{"%2s%3s", "abcdefg", Args::words}, ScanCase{"%2[a-z]%3c", "abcdefg", Args::words},
        ScanCase{"%d%*c", "7a7a7a", Args::ints}, ScanCase{"%5lf%lf", "1.25e3 4", Args::doubles},
        // An input failure after a suppressed conversion, and an item the
        // first window cuts short.
        ScanCase{"%*d %d", "1 ", Args::ints}, ScanCase{"%d", std::string(62, ' ') + "-12", Args::ints},
        ScanCase{"%lf", std::string(61, ' ') + "infinity", Args::doubles},
        ScanCase{"%x", std::string(300, 'f') + " 1", Args::ints},
        // %i's base comes from the prefix: a leading zero reads octal up to an 8 or a 9.
        ScanCase{"%i%d", std::string(60, ' ') + "0123456789 5", Args::ints},
        ScanCase{"%i%i", std::string(61, ' ') + "0x1fg 08", Args::ints},
        // Refused directives end the scan: the allocating modifier, positional
        // arguments, unknown conversions, two size modifiers.
        ScanCase{"%d %ms", "12 abc", Args::int_word, "%d "}, ScanCase{"%ms", "abc", Args::words, ""},
        ScanCase{"%d %2$d", "1 2", Args::ints, "%d "}, ScanCase{"%d%y", "1y", Args::ints, "%d"},
        ScanCase{"%d%lhd", "1 2", Args::ints, "%d"}, ScanCase{"%d%[a", "1a", Args::int_word, "%d"}));

TEST(Scan, TakesOneNumberAtATime) {
  const Velkshim& api = velkshim();
  ModuleStream stream(velk_test::fixture_bytes("scan.txt"));
  ASSERT_NE(stream.get(), nullptr);
  int value = 0;
  EXPECT_EQ(api.fscanf(stream.get(), "%d", &value), 1);
  EXPECT_EQ(value, 12);
  EXPECT_EQ(api.fscanf(stream.get(), "%d", &value), 1);
  EXPECT_EQ(value, 34);
  EXPECT_EQ(api.feof(stream.get()), 1);
  EXPECT_EQ(api.fscanf(stream.get(), "%d", &value), -1);
}

// Where the host's scanner, reading a stream, keeps part of an item it then
// rejects, the module stands before the item: the system scanner works on
// text and reports no partial item. Zero bytes end the text the scanner sees.
class ScanUnlikeTheHost : public testing::TestWithParam<velk_scan_stop_case> {};

TEST_P(ScanUnlikeTheHost, StandsBeforeARejectedItem) {
  const velk_scan_stop_case& c = GetParam();
  Outcome ours = through_module(velk_test::fixture_bytes(c.fixture), Args::words, c.format);
  EXPECT_EQ(ours.result, c.result);
  EXPECT_EQ(ours.next, c.next);
}

INSTANTIATE_TEST_SUITE_P(Items, ScanUnlikeTheHost, testing::ValuesIn(velk_scan_stop_cases));

class ScanRows : public testing::TestWithParam<velk_scan_case> {};

TEST_P(ScanRows, ResultTargetsAndNextByte) {
  const velk_scan_case& c = GetParam();
  ModuleStream stream(velk_test::fixture_bytes(c.fixture));
  ASSERT_NE(stream.get(), nullptr);
  int values[2] = {VELK_SCAN_UNTOUCHED, VELK_SCAN_UNTOUCHED};
  const int result = velkshim().fscanf(stream.get(), c.format, &values[0], &values[1]);
  if (c.result < 0) EXPECT_LT(result, 0);
  else EXPECT_EQ(result, c.result);
  EXPECT_EQ(values[0], c.values[0]);
  EXPECT_EQ(values[1], c.values[1]);
  EXPECT_EQ(velkshim().fgetc(stream.get()), c.next);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScanRows, testing::ValuesIn(velk_scan_cases));

class ScanCountSizes : public testing::TestWithParam<velk_scan_count_case> {};

TEST_P(ScanCountSizes, FillTheTypeAndNoMore) {
  const velk_scan_count_case& c = GetParam();
  ModuleStream stream(velk_test::fixture_bytes("scan.txt"));
  ASSERT_NE(stream.get(), nullptr);
  int value = 0;
  alignas(8) unsigned char count[16];
  std::memset(count, 0x5a, sizeof count);
  EXPECT_EQ(velkshim().fscanf(stream.get(), c.format, &value, count), 1);
  unsigned char expected[sizeof count];
  std::memset(expected, 0x5a, sizeof expected);
  std::memset(expected, 0, static_cast<std::size_t>(c.bytes));
  expected[0] = 2;
  EXPECT_EQ(0, std::memcmp(count, expected, sizeof count));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScanCountSizes, testing::ValuesIn(velk_scan_count_cases));

// An item that the end of the stretch of data the module has looked at so
// far may cut: after every number of blanks from well before the first
// such end to past the second, the module must give what the host's sscanf
// gives over the whole rest: the result, the stored bytes and, where the
// format matched to its end, the position its %n names.
struct CutItem {
  const char* format;
  int targets;
  const char* item;
};

void PrintTo(const CutItem& c, std::ostream* out) { *out << '"' << c.format << "\" over \"" << c.item << '"'; }

class ScanCutItems : public testing::TestWithParam<CutItem> {};

TEST_P(ScanCutItems, AsTheWholeRestGives) {
  const CutItem& c = GetParam();
  const std::string counted = std::string(c.format) + "%n";
  for (int lead = 40; lead <= 280; lead = lead == 72 ? 236 : lead + 1) {
    const std::string input = std::string(static_cast<std::size_t>(lead), ' ') + c.item + " 7\n";
    alignas(16) unsigned char ours[2][64], theirs[2][64];
    std::memset(ours, 0x5a, sizeof ours);
    std::memset(theirs, 0x5a, sizeof theirs);
    int consumed = -1;
    const int expected = c.targets == 1 ? std::sscanf(input.c_str(), counted.c_str(), theirs[0], &consumed)
                                        : std::sscanf(input.c_str(), counted.c_str(), theirs[0], theirs[1], &consumed);
    ModuleStream stream(input);
    ASSERT_NE(stream.get(), nullptr);
    const int got = velkshim().fscanf(stream.get(), c.format, ours[0], ours[1]);
    const int next = velkshim().fgetc(stream.get());
    EXPECT_EQ(got, expected) << "after " << lead << " blanks";
    EXPECT_EQ(0, std::memcmp(ours, theirs, sizeof ours)) << "after " << lead << " blanks";
    if (consumed >= 0) {
      EXPECT_EQ(next, static_cast<unsigned char>(input[static_cast<std::size_t>(consumed)])) << "after " << lead << " blanks";
    }
    if (testing::Test::HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, ScanCutItems,
    testing::Values(CutItem{"%d", 1, "-1234567"}, CutItem{"%d", 1, "+7x"}, CutItem{"%5d", 1, "1234567"},
                    CutItem{"%d%d", 2, "12 -345"}, CutItem{"%i", 1, "0x1fz"}, CutItem{"%i", 1, "-0777 8"},
                    CutItem{"%i", 1, "01289"}, CutItem{"%x", 1, "0x1fg"}, CutItem{"%x", 1, "0Xz"},
                    CutItem{"%x", 1, "abcdef01"}, CutItem{"%o", 1, "012789"}, CutItem{"%u", 1, "4294967295"},
                    CutItem{"%p", 1, "(nil)"}, CutItem{"%p", 1, "(nix)"}, CutItem{"%p", 1, "0x12ab"},
                    CutItem{"%lf", 1, "-1.5e+10"}, CutItem{"%lf", 1, "1.5e"}, CutItem{"%lf", 1, "1e+"},
                    CutItem{"%lf", 1, "-.5"}, CutItem{"%lf", 1, "12."}, CutItem{"%lf", 1, "-0x1.8p3"},
                    CutItem{"%lf", 1, "0x1.8pq"}, CutItem{"%lf", 1, "infinity"}, CutItem{"%lf", 1, "infinit"},
                    CutItem{"%lf", 1, "-inf"}, CutItem{"%lf", 1, "nan"}, CutItem{"%lf", 1, "nan(abc_1)"},
                    CutItem{"%lf", 1, "nan(ab"}, CutItem{"%lf", 1, "nanx"}, CutItem{"%3lf", 1, "1.25"},
                    CutItem{"%f%lf", 2, "1.5 2.5"}, CutItem{"%63s", 1, "abcdefgh"}, CutItem{"%5s", 1, "abcdefgh"},
                    CutItem{" %5c", 1, "abcdefgh"}, CutItem{" %c%c", 2, "ab"}, CutItem{" %63[a-z]", 1, "abcdef1"},
                    CutItem{" %3[a-z]", 1, "abcdef"}, CutItem{" %%%d", 1, "%12"}, CutItem{" x%d", 1, "x12"},
                    CutItem{"%*d%n", 1, "123456"}, CutItem{"%d%hhn", 2, "99"}, CutItem{"%2d,", 1, "12,"},
                    CutItem{"%2d%%", 1, "12%"}, CutItem{"%d ", 1, "5                                        x"},
                    CutItem{"%f", 1, "infinx"}, CutItem{"%Lf", 1, "infinx"}, CutItem{"%lf%d", 2, "infinx 5"},
                    CutItem{"%Lf", 1, "2.5"}, CutItem{"%12s", 1, "abcdefghijklmnop"}, CutItem{"%zu", 1, "123"},
                    CutItem{"%jd", 1, "-5"}, CutItem{"%td", 1, "7"}, CutItem{"%qd", 1, "8"}, CutItem{"%hd", 1, "-3"},
                    CutItem{"%hhd", 1, "-4"}, CutItem{"%i", 1, "128999"}, CutItem{"%le", 1, "infinx"},
                    CutItem{"%lg", 1, "infinx"}, CutItem{"%le", 1, "1.5e+10"}, CutItem{"%ls", 1, "abcdefgh"},
                    CutItem{" %5lc", 1, "abcdefgh"}, CutItem{" %l[a-z]", 1, "abcdef1"}));

// "inf" completes a number where the data seems to end; "infinx" is no
// number at all: nothing may be stored, whatever part of it was seen first.
TEST(Scan, StoresNothingFromAnItemThatFailsLater) {
  Outcome ours = through_module(std::string(61, ' ') + "infinx", Args::doubles, "%lf");
  EXPECT_EQ(ours.result, 0);
  EXPECT_EQ(ours.next, 'i');
  const Values untouched;
  EXPECT_EQ(0, std::memcmp(&ours.values.doubles[0], &untouched.doubles[0], sizeof(double)));
}

TEST(Scan, AWordStopsAtAZeroByte) {
  Outcome ours = through_module(std::string("ab\0cd", 5), Args::words, "%63s");
  EXPECT_STREQ(ours.values.words[0], "ab");
}

}  // namespace

// Calls in a row through one format buffer whose text changes between them:
// each call scans with the text the buffer holds then, whether it grows,
// shrinks to a start of the last one, or is too long for the module to keep.
TEST(Scan, FollowsTheFormatTextOfEachCall) {
  const Velkshim& api = velkshim();
  ModuleStream stream("10 10 7 8 11 12 13");
  ASSERT_NE(stream.get(), nullptr);
  const std::string long_format = std::string(70, ' ') + "%x";
  const struct {
    std::string format;
    int result;
    int first;
    int second;
  } calls[] = {{"%d", 1, 10, -1}, {"%x", 1, 16, -1}, {"%d%d", 2, 7, 8}, {"%d", 1, 11, -1},
               {long_format, 1, 0x12, -1}, {"%d", 1, 13, -1}};
  char format[80];
  for (const auto& c : calls) {
    std::strcpy(format, c.format.c_str());
    int first = -1;
    int second = -1;
    EXPECT_EQ(api.fscanf(stream.get(), format, &first, &second), c.result) << c.format;
    EXPECT_EQ(first, c.first) << c.format;
    EXPECT_EQ(second, c.second) << c.format;
  }
}
