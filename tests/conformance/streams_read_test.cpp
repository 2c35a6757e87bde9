// Line and block reads and seeking.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "module_stream.h"

namespace {

using velk_test::ModuleStream;

struct LinesCase {
  const char* name;
  std::string data;
  int n;
  std::vector<std::string> lines;  // the texts of successive calls, up to the end
  friend void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }
};

class Lines : public testing::TestWithParam<LinesCase> {};

// Each call stores exactly the expected bytes and a zero, and nothing after.
TEST_P(Lines, ReadsTheExpectedTextsAndThenStandsAtTheEnd) {
  const Velkshim& api = velkshim();
  const LinesCase& c = GetParam();
  ModuleStream stream(c.data);
  ASSERT_NE(stream.get(), nullptr);
  std::vector<char> buffer(static_cast<size_t>(c.n) + 8);
  for (const std::string& line : c.lines) {
    SCOPED_TRACE(testing::PrintToString(line));
    std::fill(buffer.begin(), buffer.end(), '#');
    ASSERT_EQ(api.fgets(buffer.data(), c.n, stream.get()), buffer.data());
    EXPECT_EQ(std::string(buffer.data(), line.size() + 1), line + '\0');
    EXPECT_EQ(buffer[line.size() + 1], '#');
  }
  EXPECT_EQ(api.feof(stream.get()), 1);
  buffer[0] = '#';
  EXPECT_EQ(api.fgets(buffer.data(), c.n, stream.get()), buffer.data());
  EXPECT_EQ(buffer[0], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Lines,
    testing::Values(LinesCase{"CarriageReturnLineFeed", "ab\r\ncd", 10, {"ab", "cd"}},
                    LinesCase{"LineLongerThanTheBuffer", "abcdef\n", 4, {"abc", "def", ""}},
                    LinesCase{"CarriageReturnAtTheBufferBoundary", "abc\r\ndef", 4, {"abc", "", "def"}},
                    LinesCase{"CarriageReturnsAnywhere", "\ra\rb\r\r\nc\r", 10, {"ab", "c"}},
                    LinesCase{"BreaksFarIntoLongLines", "0123456789\rabcdefghijklmn\r\nopqrstuvwxyz0123\n\n", 64,
                              {"0123456789abcdefghijklmn", "opqrstuvwxyz0123", ""}},
                    LinesCase{"ZeroBytesAreStored", std::string("a\0b\n\0", 5), 10, {std::string("a\0b", 3), std::string(1, '\0')}},
                    LinesCase{"EmptyLines", "\n\n", 5, {"", ""}},
                    LinesCase{"LineThatFillsTheBuffer", "abc\nd", 4, {"abc", "", "d"}},
                    LinesCase{"LongLineInPieces", std::string(200, 'a') + "\n", 64,
                              {std::string(63, 'a'), std::string(63, 'a'), std::string(63, 'a'), std::string(11, 'a')}}),
    [](const testing::TestParamInfo<LinesCase>& row) { return std::string(row.param.name); });

TEST(Lines, SizeOneStoresAnEmptyTextAndSizeZeroOrLessTouchesNothing) {
  const Velkshim& api = velkshim();
  ModuleStream stream("ab");
  ASSERT_NE(stream.get(), nullptr);
  char buffer[4] = {'#', '#', '#', '#'};
  EXPECT_EQ(api.fgets(buffer, 1, stream.get()), buffer);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], '#');
  buffer[0] = '#';
  EXPECT_EQ(api.fgets(buffer, 0, stream.get()), buffer);
  EXPECT_EQ(api.fgets(buffer, -1, stream.get()), buffer);
  EXPECT_EQ(buffer[0], '#');
  EXPECT_EQ(api.fgetc(stream.get()), 'a');
}

// The lines as the documented byte-by-byte reading gives them, one text per
// call up to the end of the data.
std::vector<std::string> lines_by_bytes(const std::string& data, int n) {
  std::vector<std::string> lines;
  for (size_t position = 0; position < data.size();) {
    std::string line;
    while (line.size() < static_cast<size_t>(n - 1) && position < data.size()) {
      const char c = data[position++];
      if (c == '\n') break;
      if (c != '\r') line += c;
    }
    lines.push_back(line);
  }
  return lines;
}

// The line search reads aligned 16-byte blocks: a lead line shifts the second
// line through every alignment, with a carriage return and the line feed on
// either side of block ends and the buffer ending before, inside and after.
TEST(LinesAcrossBlocks, MatchTheByteByByteReadingAtEveryAlignment) {
  const Velkshim& api = velkshim();
  for (int lead = 0; lead < 17; ++lead) {
    for (int carriage : {-1, 0, 14, 15, 16, 17, 31, 32}) {
      for (int feed : {15, 16, 30, 31, 32, 33, 47, 48}) {
        std::string data = std::string(static_cast<size_t>(lead), 'a') + '\n' + std::string(50, 'b');
        if (carriage >= 0) data[static_cast<size_t>(lead + 1 + carriage)] = '\r';
        data[static_cast<size_t>(lead + 1 + feed)] = '\n';
        for (int n : {9, 17, 32, 33, 64}) {
          SCOPED_TRACE(testing::Message() << "lead " << lead << " cr " << carriage << " lf " << feed << " n " << n);
          ModuleStream stream(data);
          ASSERT_NE(stream.get(), nullptr);
          std::vector<std::string> lines;
          std::vector<char> buffer(static_cast<size_t>(n));
          while (api.feof(stream.get()) == 0) lines.emplace_back(api.fgets(buffer.data(), n, stream.get()));
          ASSERT_EQ(lines, lines_by_bytes(data, n));
        }
      }
    }
  }
}

// A partial item at the end is never copied and the position stays before it.
TEST(BlockReads, CopiesWholeItemsOnly) {
  const Velkshim& api = velkshim();
  ModuleStream stream("0123456789");
  ASSERT_NE(stream.get(), nullptr);
  char buffer[16] = {};
  EXPECT_EQ(api.fread(buffer, 0, 5, stream.get()), 0u);
  EXPECT_EQ(api.fread(buffer, 4, 0, stream.get()), 0u);
  EXPECT_EQ(api.fread(buffer, 4, 5, stream.get()), 2u);
  EXPECT_EQ(std::string(buffer), "01234567");
  EXPECT_EQ(api.fread(buffer, 4, 1, stream.get()), 0u);
  EXPECT_EQ(api.feof(stream.get()), 0);
  EXPECT_EQ(api.fread(buffer, 1, 5, stream.get()), 2u);
  EXPECT_EQ(std::string(buffer, 2), "89");
  EXPECT_EQ(api.feof(stream.get()), 1);
}

struct SeekCase {
  long start;
  long offset;
  int whence;
  int result;
  int position;  // 20 is the end
};

void PrintTo(const SeekCase& c, std::ostream* out) {
  *out << "from " << c.start << " by " << c.offset << " whence " << c.whence;
}

class Seek : public testing::TestWithParam<SeekCase> {};

TEST_P(Seek, LandsInsideTheDataOrFails) {
  const Velkshim& api = velkshim();
  const SeekCase& c = GetParam();
  const std::string data = "abcdefghijklmnopqrst";
  ModuleStream stream(data);
  ASSERT_NE(stream.get(), nullptr);
  ASSERT_EQ(api.fseek(stream.get(), c.start, 0), 0);
  EXPECT_EQ(api.fseek(stream.get(), c.offset, c.whence), c.result);
  EXPECT_EQ(api.feof(stream.get()), c.position == 20 ? 1 : 0);
  EXPECT_EQ(api.fgetc(stream.get()), c.position == 20 ? -1 : data[static_cast<size_t>(c.position)]);
}

std::vector<SeekCase> seek_cases() {
  std::vector<SeekCase> cases = {
      {0, 3, 0, 0, 3},          {0, -5, 0, 0, 0},       {0, 100, 2, 0, 20},      {0, -1, 2, 0, 19},
      {0, -20, 2, 0, 0},        {10, -20, 1, 0, 0},     {10, 5, 1, 0, 15},       {10, 0, 1, 0, 10},
      {10, 7, 3, 1, 10},        {10, 7, -1, 1, 10},     {0, LONG_MAX, 0, 0, 20}, {0, LONG_MIN, 0, 0, 0},
      {10, LONG_MAX, 1, 0, 20}, {10, LONG_MIN, 1, 0, 0}, {0, LONG_MAX, 2, 0, 20}, {0, LONG_MIN, 2, 0, 0},
  };
  // A 64-bit offset whose low 32 bits alone would land inside the data.
  if constexpr (sizeof(long) > 4) cases.push_back({0, static_cast<long>(0x100000005LL), 0, 0, 20});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Targets, Seek, testing::ValuesIn(seek_cases()));

}  // namespace
