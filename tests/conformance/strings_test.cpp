// strchr, strncat and strdup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <cstring>
#include <memory>
#include <string>

#include "module.h"

namespace {

struct StrchrCase {
  const char* name;
  const char* text;
  int c;
  int offset;  // -1: not found
  friend void PrintTo(const StrchrCase& k, std::ostream* out) { *out << k.name; }
};

class Strchr : public testing::TestWithParam<StrchrCase> {};

TEST_P(Strchr, FindsFirstOccurrence) {
  const StrchrCase& k = GetParam();
  char* found = velkshim().strchr(k.text, k.c);
  if (k.offset < 0) {
    EXPECT_EQ(found, nullptr);
  } else {
    EXPECT_EQ(found, k.text + k.offset);
  }
}

constexpr const char kHigh[] = "a\xE9z\xE9";

INSTANTIATE_TEST_SUITE_P(
    Cases, Strchr,
    testing::Values(StrchrCase{"middle", "abc", 'b', 1}, StrchrCase{"first", "abc", 'a', 0},
                    StrchrCase{"first_of_two", "abab", 'b', 1}, StrchrCase{"absent", "abc", 'x', -1},
                    StrchrCase{"terminator", "abc", 0, -1}, StrchrCase{"empty_text", "", 'a', -1},
                    StrchrCase{"high_as_unsigned", kHigh, 0xE9, 1},
                    StrchrCase{"high_as_promoted_char", kHigh, static_cast<char>(0xE9), 1},
                    StrchrCase{"only_low_byte_counts", kHigh, 0x1E9, 1},
                    StrchrCase{"terminator_in_high_bits", "abc", 0x100, -1}),
    [](const testing::TestParamInfo<StrchrCase>& test) { return std::string(test.param.name); });

// The search walks a word at a time once aligned: every start alignment,
// every place of the match and of the terminator, with high bytes about.
TEST(StrchrWords, AgreesWithAByteSearchAtEveryAlignmentAndPlace) {
  const Velkshim& api = velkshim();
  alignas(16) char block[96];
  for (int start = 0; start < 16; ++start) {
    for (int length = 0; length < 40; ++length) {
      std::memset(block, '\x80', sizeof block);
      char* text = block + start;
      for (int i = 0; i < length; ++i) text[i] = static_cast<char>(i % 2 ? '\xE9' : 'a' + i % 7);
      text[length] = '\0';
      for (int wanted : {int{'a'}, int{'g'}, 0xE9, -23, 0x80, 0}) {
        const char* expected = wanted == 0 ? nullptr : std::strchr(text, static_cast<char>(wanted));
        ASSERT_EQ(api.strchr(text, wanted), expected) << "start " << start << " length " << length << " c " << wanted;
      }
    }
  }
}

struct StrncatCase {
  const char* name;
  const char* destination;
  const char* source;
  __SIZE_TYPE__ n;
  const char* result;
  friend void PrintTo(const StrncatCase& k, std::ostream* out) { *out << k.name; }
};

class Strncat : public testing::TestWithParam<StrncatCase> {};

TEST_P(Strncat, AppendsAtMostNAndTerminates) {
  const StrncatCase& k = GetParam();
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  std::strcpy(buffer, k.destination);
  EXPECT_EQ(velkshim().strncat(buffer, k.source, k.n), buffer);
  EXPECT_STREQ(buffer, k.result);
  std::size_t end = std::strlen(k.result) + 1;
  for (std::size_t i = end; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << "byte " << i << " written";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Strncat,
    testing::Values(StrncatCase{"shorter_n", "ab", "cd", 1, "abc"}, StrncatCase{"longer_n", "ab", "cd", 10, "abcd"},
                    StrncatCase{"exact_n", "ab", "cd", 2, "abcd"}, StrncatCase{"zero_n", "ab", "cd", 0, "ab"},
                    StrncatCase{"empty_destination", "", "cd", 5, "cd"},
                    StrncatCase{"empty_source", "ab", "", 5, "ab"}),
    [](const testing::TestParamInfo<StrncatCase>& test) { return std::string(test.param.name); });

// A source with no terminator within n is read no further than n bytes: the
// block ends right there (the sanitizer build sees any read past it).
TEST(StrncatUnterminated, ReadsNoFurtherThanN) {
  auto source = std::make_unique<char[]>(3);
  std::memcpy(source.get(), "cde", 3);
  char buffer[16] = "ab";
  EXPECT_EQ(velkshim().strncat(buffer, source.get(), 3), buffer);
  EXPECT_STREQ(buffer, "abcde");
}

class Strdup : public testing::TestWithParam<const char*> {};

TEST_P(Strdup, CopiesIntoNewBlock) {
  const char* text = GetParam();
  char* copy = velkshim().strdup(text);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, text);
  EXPECT_EQ(std::memcmp(copy, text, std::strlen(text) + 1), 0);
  std::free(copy);
}

INSTANTIATE_TEST_SUITE_P(Texts, Strdup, testing::Values("", "abc", "line\r\n\xE9 with high bytes"));

}  // namespace
