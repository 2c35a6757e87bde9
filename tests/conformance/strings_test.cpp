// strchr, strncat and strdup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <cstring>
#include <memory>
#include <string>

#include "module.h"
#include "strings_cases.h"
#include "row_name.h"

// Rows print by their names in failure messages.
void PrintTo(const velk_strchr_case& k, std::ostream* out) { *out << k.name; }
void PrintTo(const velk_strncat_case& k, std::ostream* out) { *out << k.name; }

namespace {

class Strchr : public testing::TestWithParam<velk_strchr_case> {};

TEST_P(Strchr, FindsFirstOccurrence) {
  const velk_strchr_case& k = GetParam();
  char* found = velkshim().strchr(k.text, k.c);
  if (k.offset < 0) {
    EXPECT_EQ(found, nullptr);
  } else {
    EXPECT_EQ(found, k.text + k.offset);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Strchr, testing::ValuesIn(velk_strchr_cases), velk_test::RowName{});

// The search reads aligned 16-byte blocks: every start alignment, every place
// of the terminator within nine blocks (past a whole turn of the unrolled
// loop), and the match at every place before it within three blocks, right
// after it (not found) or nowhere; high bytes all about.
TEST(StrchrBlocks, FindsOnlyMatchesBeforeTheTerminatorAtEveryPlace) {
  const Velkshim& api = velkshim();
  alignas(16) char block[176];
  for (int start = 0; start < 16; ++start) {
    for (int length = 0; length < 144; ++length) {
      const int step = length < 48 ? 1 : 13;
      for (int place = -1; place <= length + 1; place += step) {
        std::memset(block, '\x80', sizeof block);
        char* text = block + start;
        std::memset(text, '\xE9', static_cast<size_t>(length));
        text[length] = '\0';
        if (place >= 0 && place != length) text[place] = 'a';
        const char* expected = place >= 0 && place < length ? text + place : nullptr;
        ASSERT_EQ(api.strchr(text, 'a'), expected) << "start " << start << " length " << length << " match " << place;
        ASSERT_EQ(api.strchr(text, 0), nullptr) << "start " << start << " length " << length;
        ASSERT_EQ(api.strchr(text, 0x80), nullptr) << "start " << start << " length " << length;
        ASSERT_EQ(api.strchr(text, -23), std::memchr(text, 0xE9, static_cast<size_t>(length)))
            << "start " << start << " length " << length << " match " << place;
      }
    }
  }
}

class Strncat : public testing::TestWithParam<velk_strncat_case> {};

TEST_P(Strncat, AppendsAtMostNAndTerminates) {
  const velk_strncat_case& k = GetParam();
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  std::strcpy(buffer, k.destination);
  EXPECT_EQ(velkshim().strncat(buffer, k.source, k.n), buffer);
  EXPECT_STREQ(buffer, k.result);
  std::size_t end = std::strlen(k.result) + 1;
  for (std::size_t i = end; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << "byte " << i << " written";
}

INSTANTIATE_TEST_SUITE_P(Cases, Strncat, testing::ValuesIn(velk_strncat_cases), velk_test::RowName{});

// A source with no terminator within n is read no further than n bytes: the
// block ends right there (the sanitizer build sees any read past it).
TEST(StrncatUnterminated, ReadsNoFurtherThanN) {
  auto source = std::make_unique<char[]>(3);
  std::memcpy(source.get(), "cde", 3);
  char buffer[16] = "ab";
  EXPECT_EQ(velkshim().strncat(buffer, source.get(), 3), buffer);
  EXPECT_STREQ(buffer, "abcde");
}

// Both texts at every alignment, the source ending before, at and after n
// within three blocks: the length searches read aligned blocks.
TEST(StrncatBlocks, AppendsTheRightBytesAtEveryAlignmentAndLength) {
  const Velkshim& api = velkshim();
  alignas(16) char destination[128];
  alignas(16) char source[80];
  for (int offset = 0; offset < 16; ++offset) {
    for (int length = 0; length < 40; ++length) {
      std::memset(source, 'q', sizeof source);
      char* text = source + offset;
      for (int i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
      text[length] = '\0';
      const size_t l = static_cast<size_t>(length);
      for (size_t n : {size_t{0}, l > 0 ? l - 1 : 0, l, l + 1, size_t{47}, SIZE_MAX}) {
        for (int kept : {0, 5, 16 - offset, 31}) {
          std::memset(destination, '#', sizeof destination);
          std::memset(destination + offset, 'd', static_cast<size_t>(kept));
          destination[offset + kept] = '\0';
          const std::string expected = std::string(static_cast<size_t>(kept), 'd') +
                                       std::string(text, std::min(n, l));
          ASSERT_EQ(api.strncat(destination + offset, text, n), destination + offset);
          ASSERT_EQ(std::string(destination + offset), expected)
              << "offset " << offset << " length " << length << " n " << n << " kept " << kept;
          ASSERT_EQ(destination[offset + expected.size() + 1], '#');
        }
      }
    }
  }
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
