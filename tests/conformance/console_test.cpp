// Console writers: putchar, putc and vfprintf, observed in child processes.
// A child checks the results itself, reports a mismatch on standard error and
// returns 1; the parent compares the exact console bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <regex>
#include <string>

#include "child.h"
#include "fixture_file.h"
#include "module.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

class Checks {
 public:
  void expect(const char* what, long long got, long long want) {
    if (got == want) return;
    std::fprintf(stderr, "%s: got %lld, want %lld\n", what, got, want);
    failed_ = true;
  }
  int status() const { return failed_ ? 1 : 0; }

 private:
  bool failed_ = false;
};

// A text of `length` bytes that is not one byte repeated.
std::string varied_text(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

VELK_CHILD_SCENARIO(character_writers) {
  const Velkshim& api = velkshim();
  Checks checks;
  checks.expect("putchar(0x141)", api.putchar(0x141), 0x141);
  checks.expect("putchar(0)", api.putchar(0), 0);
  checks.expect("putchar(0x100)", api.putchar(0x100), 0x100);
  checks.expect("putchar('%')", api.putchar('%'), '%');
  checks.expect("putchar(-1)", api.putchar(-1), -1);
  checks.expect("putc('z', null)", api.putc('z', nullptr), 'z');
  checks.expect("putc(0x20a, null)", api.putc(0x20a, nullptr), 0x20a);
  return checks.status();
}

TEST(ConsoleWriters, PutcharAndPutcWriteTheLowByteAndReturnTheirArgument) {
  const velk_test::ChildOutcome outcome = velk_test::run_child("character_writers");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.console, "A%\xffz\n");
}

VELK_CHILD_SCENARIO(vfprintf_texts) {
  const Velkshim& api = velkshim();
  Checks checks;
  checks.expect("percent in an argument", api.fprintf(nullptr, "[%s]\n", "50% %d %n %%"), 15);
  checks.expect("zero character", api.fprintf(nullptr, "ab%ccd", 0), 2);
  checks.expect("empty", api.fprintf(nullptr, "%s", ""), 0);
  // Around the stack buffer's capacity and far beyond it.
  for (std::size_t length : {4994u, 4995u, 4996u, 12000u}) {
    const std::string text = varied_text(length);
    checks.expect("long text", api.fprintf(nullptr, "%s|%d\n", text.c_str(), 42), static_cast<long long>(length) + 4);
  }
  checks.expect("long width", api.fprintf(nullptr, "%-10001d|\n", 7), 10003);
  return checks.status();
}

TEST(ConsoleWriters, VfprintfWritesItsWholeTextAndReturnsItsLength) {
  std::string expected = "[50% %d %n %%]\nab";
  for (std::size_t length : {4994u, 4995u, 4996u, 12000u}) expected += varied_text(length) + "|42\n";
  expected += "7" + std::string(10000, ' ') + "|\n";
  const velk_test::ChildOutcome outcome = velk_test::run_child("vfprintf_texts");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.console, expected);
}

VELK_CHILD_SCENARIO(writers_with_file_stream) {
  const Velkshim& api = velkshim();
  velk_test::FixtureFile file("file bytes\n");
  VelkFile* stream = api.fopen(file.path(), "r");
  if (stream == nullptr) return 2;
  Checks checks;
  checks.expect("putc to a file", api.putc('x', stream), 0);
  checks.expect("vfprintf to a file", api.fprintf(stream, "to the console %d\n", 5), 17);
  api.fclose(stream);
  return checks.status();
}

TEST(ConsoleWriters, FileStreamsAreNeverWrittenAndVfprintfUsesTheConsole) {
  const velk_test::ChildOutcome outcome = velk_test::run_child("writers_with_file_stream");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.console, "to the console 5\n");
}

VELK_CHILD_SCENARIO(vfprintf_unknown_conversion) {
  velkshim().fprintf(nullptr, "%y", 1);
  return 0;
}

TEST(ConsoleWriters, VfprintfStopsOnAFormatItCannotBound) {
  const velk_test::ChildOutcome outcome = velk_test::run_child("vfprintf_unknown_conversion");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(std::regex_match(outcome.console, std::regex("ASSERT failure stdio:[0-9]+: text bounded\n")))
      << outcome.console;
}

// Points standard output at something every write to fails, unbuffered so
// that each call fails at once: /dev/full on Linux, a read-only file on PE.
bool make_console_fail(const velk_test::FixtureFile& read_only) {
#ifdef _WIN32
  const int target = _open(read_only.path(), _O_RDONLY);
  if (target < 0 || _dup2(target, 1) != 0) return false;
#else
  static_cast<void>(read_only);
  const int target = open("/dev/full", O_WRONLY);
  if (target < 0 || dup2(target, STDOUT_FILENO) < 0) return false;
#endif
  return std::setvbuf(stdout, nullptr, _IONBF, 0) == 0;
}

// Every console write fails: the writers say so. A zero byte writes nothing
// and so still succeeds.
VELK_CHILD_SCENARIO(writers_on_failing_console) {
  const Velkshim& api = velkshim();
  velk_test::FixtureFile read_only("");
  if (!make_console_fail(read_only)) return 2;
  Checks checks;
  checks.expect("putchar", api.putchar('a'), EOF);
  checks.expect("putchar(0x141)", api.putchar(0x141), EOF);
  checks.expect("putchar(0)", api.putchar(0), 0);
  checks.expect("putc", api.putc('b', nullptr), EOF);
  checks.expect("vfprintf short", api.fprintf(nullptr, "x%d", 1) < 0, 1);
  const std::string megabyte = varied_text(1 << 20);
  checks.expect("vfprintf 1 MiB", api.fprintf(nullptr, "%s", megabyte.c_str()) < 0, 1);
  return checks.status();
}

TEST(ConsoleWriters, FailedWritesAreReported) {
  const velk_test::ChildOutcome outcome = velk_test::run_child("writers_on_failing_console");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.console, "");
}

// A text the system formatter refuses (a wide character the C locale cannot
// convert) is not written at all: nothing of a half-made text reaches the
// console.
VELK_CHILD_SCENARIO(vfprintf_refused_text) {
  Checks checks;
  checks.expect("refused text", velkshim().fprintf(nullptr, "ab%lc", static_cast<wint_t>(0x20AC)), 0);
  return checks.status();
}

TEST(ConsoleWriters, VfprintfWritesNothingOfATextTheFormatterRefuses) {
  char probe[16];
  if (std::snprintf(probe, sizeof probe, "ab%lc", static_cast<wint_t>(0x20AC)) >= 0) {
    GTEST_SKIP() << "the host formats %lc of U+20AC in the C locale";
  }
  const velk_test::ChildOutcome outcome = velk_test::run_child("vfprintf_refused_text");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.console, "");
}

}  // namespace
