// Hostile input that only the host can lay out: files of 4 GiB and more,
// devices that never reach their end, and texts of 2 GiB.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "child.h"
#include "fixture_file.h"
#include "module.h"
#include "row_name.h"

namespace {

using velk_test::FixtureFile;

TEST(HostileFiles, SparseFilesOf4GiBAndMoreAreRefused) {
  const Velkshim& api = velkshim();
  for (long long size : {1LL << 32, (1LL << 32) + 1, 5LL << 30}) {
    SCOPED_TRACE(size);
    FixtureFile file("");
    ASSERT_EQ(truncate(file.path(), size), 0);
    EXPECT_EQ(api.fopen(file.path(), "r"), nullptr);
  }
}

// Bytes of address space this process holds now.
long long address_space() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long long kilobytes = -1;
  while (status >> key) {
    if (key == "VmSize:" && status >> kilobytes) return kilobytes * 1024;
  }
  return -1;
}

// A device that never ends is read until its image would pass 4 GiB or a
// block cannot be had. Here the address space is capped 256 MiB above what
// the child holds, so the image stops growing at 128 MiB: fopen must give
// null, and the block must be free again afterwards.
int open_endless_device(const char* path) {
  const long long held = address_space();
  if (held < 0) return 2;
  constexpr long long kRoom = 256LL << 20;
  const rlimit cap{static_cast<rlim_t>(held + kRoom), RLIM_INFINITY};
  if (setrlimit(RLIMIT_AS, &cap) != 0) return 2;
  if (velkshim().fopen(path, "r") != nullptr) return 1;
  void* again = std::malloc(static_cast<size_t>(kRoom * 3 / 4));
  if (again == nullptr) return 3;
  std::free(again);
  return 0;
}

VELK_CHILD_SCENARIO(open_dev_zero) { return open_endless_device("/dev/zero"); }
VELK_CHILD_SCENARIO(open_dev_urandom) { return open_endless_device("/dev/urandom"); }

class EndlessDevice : public testing::TestWithParam<const char*> {};

TEST_P(EndlessDevice, GivesNullWhenItsImageCannotGrowAndKeepsNothing) {
  if (VELK_SANITIZED) GTEST_SKIP() << "the sanitizer's allocator ends the process on a failed allocation";
  const velk_test::ChildOutcome outcome = velk_test::run_child(GetParam());
  EXPECT_EQ(outcome.status, 0) << "1: fopen gave a stream, 3: the image's block was kept";
}

INSTANTIATE_TEST_SUITE_P(Devices, EndlessDevice, testing::Values("open_dev_zero", "open_dev_urandom"),
                         velk_test::RowName{});

// A width of INT_MAX makes a text of exactly the longest length an int can
// report: the module makes it in a 2 GiB block. vfprintf writes it (here to
// the null device) and returns its length; vsnprintf then finds that it does
// not fit and stops.
int format(int (*formatter)(const char*, va_list), const char* format, ...) {
  va_list args;
  va_start(args, format);
  int length = formatter(format, args);
  va_end(args);
  return length;
}

VELK_CHILD_SCENARIO(vfprintf_int_max_width) {
  const int null_device = open("/dev/null", O_WRONLY);
  if (null_device < 0 || dup2(null_device, STDOUT_FILENO) < 0) return 2;
  const int length = format([](const char* f, va_list a) { return velkshim().vfprintf(nullptr, f, a); },
                            "%2147483647d", 1);
  return length == INT_MAX ? 0 : 1;
}

VELK_CHILD_SCENARIO(vsnprintf_int_max_width) {
  static char buffer[64];
  format([](const char* f, va_list a) { return velkshim().vsnprintf(buffer, sizeof buffer, f, a); }, "%2147483647d", 1);
  return 0;
}

constexpr const char kSanitizedLongestText[] =
    "the address checker's vsprintf marks length + 1 bytes written, which overflows an int here";

TEST(LongestText, VfprintfWritesItWhole) {
  if (VELK_SANITIZED) GTEST_SKIP() << kSanitizedLongestText;
  const velk_test::ChildOutcome outcome = velk_test::run_child("vfprintf_int_max_width");
  EXPECT_EQ(outcome.status, 0) << "1: the length returned was not INT_MAX";
}

TEST(LongestText, VsnprintfStopsWhenItDoesNotFit) {
  if (VELK_SANITIZED) GTEST_SKIP() << kSanitizedLongestText;
  const velk_test::ChildOutcome outcome = velk_test::run_child("vsnprintf_int_max_width");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(std::regex_match(outcome.console, std::regex("ASSERT failure stdio:[0-9]+: [^\n]+\n")))
      << outcome.console;
}

}  // namespace
