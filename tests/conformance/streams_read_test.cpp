// Line and block reads and seeking.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "check_fixtures.h"
#include "module_stream.h"
#include "streams_cases.h"
#include "row_name.h"

// Rows print by what they do in failure messages.
void PrintTo(const velk_seek_case& c, std::ostream* out) {
  *out << "from " << c.start << " by " << c.offset << " whence " << c.whence;
}

namespace {

using velk_test::ModuleStream;
using velk_test::FixtureFile;
using velk_test::fixture_bytes;

struct LinesCase {
  std::string name;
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

// The rows shared with velkshim-check over its fixture files, and two long
// lines that reach far into the block-wise line search.
std::vector<LinesCase> lines_cases() {
  std::vector<LinesCase> cases;
  for (const velk_lines_case& row : velk_lines_cases) {
    LinesCase c{row.name, fixture_bytes(row.fixture), row.n, {}};
    for (int k = 0; k < row.count; ++k)
      c.lines.emplace_back(row.lines[k].bytes, static_cast<size_t>(row.lines[k].length));
    cases.push_back(c);
  }
  cases.push_back({"BreaksFarIntoLongLines", "0123456789\rabcdefghijklmn\r\nopqrstuvwxyz0123\n\n", 64,
                   {"0123456789abcdefghijklmn", "opqrstuvwxyz0123", ""}});
  cases.push_back({"LongLineInPieces", std::string(200, 'a') + "\n", 64,
                   {std::string(63, 'a'), std::string(63, 'a'), std::string(63, 'a'), std::string(11, 'a')}});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Texts, Lines, testing::ValuesIn(lines_cases()), velk_test::RowName{});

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
// One test a lead, so that the suite's parts share them out.
class LinesAcrossBlocks : public testing::TestWithParam<int> {};

TEST_P(LinesAcrossBlocks, MatchTheByteByByteReadingAtEveryAlignment) {
  const Velkshim& api = velkshim();
  const int lead = GetParam();
  for (int carriage : {-1, 0, 14, 15, 16, 17, 31, 32}) {
    for (int feed : {15, 16, 30, 31, 32, 33, 47, 48}) {
      std::string data = std::string(static_cast<size_t>(lead), 'a') + '\n' + std::string(50, 'b');
      if (carriage >= 0) data[static_cast<size_t>(lead + 1 + carriage)] = '\r';
      data[static_cast<size_t>(lead + 1 + feed)] = '\n';
      // One file for the five buffer sizes, a fresh stream over it for each.
      const FixtureFile file(data);
      for (int n : {9, 17, 32, 33, 64}) {
        SCOPED_TRACE(testing::Message() << "lead " << lead << " cr " << carriage << " lf " << feed << " n " << n);
        VelkFile* stream = api.fopen(file.path(), "r");
        ASSERT_NE(stream, nullptr);
        std::vector<std::string> lines;
        std::vector<char> buffer(static_cast<size_t>(n));
        while (api.feof(stream) == 0) lines.emplace_back(api.fgets(buffer.data(), n, stream));
        api.fclose(stream);
        ASSERT_EQ(lines, lines_by_bytes(data, n));
      }
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Leads, LinesAcrossBlocks, testing::Range(0, 17));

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

class Seek : public testing::TestWithParam<velk_seek_case> {};

TEST_P(Seek, LandsInsideTheDataOrFails) {
  const Velkshim& api = velkshim();
  const velk_seek_case& c = GetParam();
  const std::string data = VELK_SEEK_DATA;
  ModuleStream stream(fixture_bytes(VELK_SEEK_FIXTURE));
  ASSERT_NE(stream.get(), nullptr);
  ASSERT_EQ(api.fseek(stream.get(), c.start, 0), 0);
  EXPECT_EQ(api.fseek(stream.get(), c.offset, c.whence), c.result);
  EXPECT_EQ(api.feof(stream.get()), c.position == 20 ? 1 : 0);
  EXPECT_EQ(api.fgetc(stream.get()), c.position == 20 ? -1 : data[static_cast<size_t>(c.position)]);
}

std::vector<velk_seek_case> seek_cases() {
  std::vector<velk_seek_case> cases(std::begin(velk_seek_cases), std::end(velk_seek_cases));
  // A 64-bit offset whose low 32 bits alone would land inside the data.
  if constexpr (sizeof(long) > 4) cases.push_back({0, static_cast<long>(0x100000005LL), 0, 0, 20});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Targets, Seek, testing::ValuesIn(seek_cases()));

}  // namespace
