// fscanf's wide conversions under a locale of multibyte characters: a window
// may end inside a character, and a conversion that fails there must be
// tried again over more of the data. Each row runs through the module and
// through the host's scanner over all of the data at once; the two must give
// the same result, values and count.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include <gtest/gtest.h>

#include "fixture_file.h"
#include "module.h"

namespace {

struct WideCase {
  const char* format;  // a wide target, then %n
  std::string input;
};

void PrintTo(const WideCase& c, std::ostream* out) {
  *out << '"' << c.format << "\" over " << testing::PrintToString(c.input);
}

struct WideOutcome {
  int result;
  wchar_t wide[8];
  int count;
};

WideOutcome fresh() {
  WideOutcome out{-99, {}, -1};
  std::wmemset(out.wide, L'#', 8);
  return out;
}

class InMultibyteLocale : public testing::TestWithParam<WideCase> {
 protected:
  void SetUp() override {
    const char* was = std::setlocale(LC_ALL, nullptr);
    saved_ = was != nullptr ? was : "C";
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) GTEST_SKIP() << "the host has no C.UTF-8 locale";
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST_P(InMultibyteLocale, AWindowEndingInsideACharacterDecidesNothing) {
  const WideCase& c = GetParam();
  WideOutcome theirs = fresh();
  theirs.result = std::sscanf(c.input.c_str(), c.format, theirs.wide, &theirs.count);

  const Velkshim& api = velkshim();
  velk_test::FixtureFile file(c.input);
  VelkFile* stream = api.fopen(file.path(), "r");
  ASSERT_NE(stream, nullptr);
  WideOutcome ours = fresh();
  ours.result = api.fscanf(stream, c.format, ours.wide, &ours.count);
  api.fclose(stream);

  EXPECT_EQ(ours.result, theirs.result);
  EXPECT_EQ(ours.count, theirs.count);
  EXPECT_EQ(0, std::wmemcmp(ours.wide, theirs.wide, 8));
}

const std::string k63(63, 'a');
const std::string kSpaces63(63, ' ');

// The first window holds 64 bytes: each row puts a two-byte character across
// its end, or a byte no character begins with inside it.
INSTANTIATE_TEST_SUITE_P(
    Rows, InMultibyteLocale,
    testing::Values(WideCase{"%3ls%n", kSpaces63 + "\xc3\xa9 x"}, WideCase{"%*63c%lc%n", k63 + "\xc3\xa9"},
                    WideCase{"%*63c%l[^ ]%n", k63 + "\xc3\xa9\xc3\xa9 "}, WideCase{"%*62c%2lc%n", k63 + "\xc3\xa9"},
                    WideCase{"%3ls%n", "ab\xff" + k63}, WideCase{"%*60c%l[a-z]%n", k63 + "\xff"},
                    // A width of characters that the window's bytes seem to reach.
                    WideCase{"%*61c%2lc%n", k63.substr(2) + "\xe2\x82\xac\n"},
                    WideCase{"%*60c%3ls%n", k63.substr(2) + "\xe2\x82\xac" "b "}));

}  // namespace
