// Opening, closing, byte reads and the status questions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "module_stream.h"

namespace {

using velk_test::FixtureFile;
using velk_test::ModuleStream;

struct ModeCase {
  const char* mode;
  bool opens;
  friend void PrintTo(const ModeCase& c, std::ostream* out) { *out << '"' << c.mode << '"'; }
};

class OpenMode : public testing::TestWithParam<ModeCase> {};

TEST_P(OpenMode, OpensForReadingExactlyWhenTheModeBeginsWithR) {
  const Velkshim& api = velkshim();
  FixtureFile file("xy");
  VelkFile* stream = api.fopen(file.path(), GetParam().mode);
  ASSERT_EQ(stream != nullptr, GetParam().opens);
  if (stream == nullptr) return;
  EXPECT_EQ(api.fgetc(stream), 'x');
  EXPECT_EQ(api.fclose(stream), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenMode,
                         testing::Values(ModeCase{"r", true}, ModeCase{"rb", true}, ModeCase{"rw", true},
                                         ModeCase{"r+", true}, ModeCase{"w", false}, ModeCase{"a", false},
                                         ModeCase{"wr", false}, ModeCase{"R", false}, ModeCase{"", false}));

TEST(Open, RefusesWhatCannotBeOpened) {
  const Velkshim& api = velkshim();
  FixtureFile file("xy");
  EXPECT_EQ(api.fopen(velk_test::unused_path("missing").c_str(), "r"), nullptr);
  EXPECT_EQ(api.fopen(nullptr, "r"), nullptr);
  EXPECT_EQ(api.fopen(file.path(), nullptr), nullptr);
}

TEST(ByteReads, EmptyFileIsAtItsEndAtOnce) {
  const Velkshim& api = velkshim();
  ModuleStream stream("");
  ASSERT_NE(stream.get(), nullptr);
  EXPECT_EQ(api.feof(stream.get()), 1);
  EXPECT_EQ(api.fgetc(stream.get()), -1);
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(api.fgets(buffer, 4, stream.get()), buffer);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(api.fread(buffer, 1, 4, stream.get()), 0u);
  int value = 0;
  EXPECT_EQ(api.fscanf(stream.get(), "%d", &value), -1);
}

// The end shows as soon as the last byte is taken, before any read fails; a
// byte of 255 is never mistaken for the end.
TEST(ByteReads, LastByteSetsTheEndAndAllByteValuesComeBack) {
  const Velkshim& api = velkshim();
  ModuleStream stream(std::string("\0\x80\xff", 3));
  ASSERT_NE(stream.get(), nullptr);
  EXPECT_EQ(api.fgetc(stream.get()), 0);
  EXPECT_EQ(api.fgetc(stream.get()), 0x80);
  EXPECT_EQ(api.feof(stream.get()), 0);
  EXPECT_EQ(api.fgetc(stream.get()), 255);
  EXPECT_EQ(api.feof(stream.get()), 1);
  EXPECT_EQ(api.fgetc(stream.get()), -1);
  EXPECT_EQ(api.fgetc(stream.get()), -1);
  EXPECT_EQ(api.feof(stream.get()), 1);
  EXPECT_EQ(api.ferror(stream.get()), 0);
  EXPECT_EQ(api.fflush(stream.get()), 0);
}

TEST(NullStream, EveryFunctionAnswersItsNeutralValue) {
  const Velkshim& api = velkshim();
  EXPECT_EQ(api.fclose(nullptr), 0);
  EXPECT_EQ(api.fgetc(nullptr), -1);
  EXPECT_EQ(api.feof(nullptr), 0);
  EXPECT_EQ(api.ferror(nullptr), 0);
  EXPECT_EQ(api.fflush(nullptr), 0);
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(api.fgets(buffer, 0, nullptr), buffer);
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_EQ(api.fgets(buffer, 4, nullptr), buffer);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], 'x');
  EXPECT_EQ(api.fread(buffer, 1, 4, nullptr), 0u);
  int value = 7;
  EXPECT_EQ(api.fscanf(nullptr, "%d", &value), 0);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(api.fseek(nullptr, 0, 0), 1);
}

// The stream keeps the caller's mode text, not a copy: once it no longer
// begins with r, the block and formatted reads refuse while the others go on.
TEST(ModeText, BlockAndFormattedReadsFollowTheCallersText) {
  const Velkshim& api = velkshim();
  FixtureFile file("a1\nb2\n");
  char mode[] = "r";
  VelkFile* stream = api.fopen(file.path(), mode);
  ASSERT_NE(stream, nullptr);
  mode[0] = 'w';
  char buffer[8] = {};
  int value = 0;
  EXPECT_EQ(api.fread(buffer, 1, 1, stream), 0u);
  EXPECT_EQ(api.fscanf(stream, "%*c%d", &value), 0);
  EXPECT_EQ(api.fgetc(stream), 'a');
  EXPECT_EQ(std::string(api.fgets(buffer, 8, stream)), "1");
  mode[0] = 'r';
  EXPECT_EQ(api.fscanf(stream, "%*c%d", &value), 1);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(api.fclose(stream), 0);
}

}  // namespace
