// fscanf over a call that consumes more than 2^31 bytes: the position and the
// caller's counts stay exact. The data is real white space (a zero byte would
// end the text the scanner sees), so the test needs a few GB of memory and
// disk; it is skipped, saying why, on a machine that lacks them.
#include <sys/statvfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixture_file.h"
#include "module.h"

namespace {

constexpr std::uint64_t kSpaces = (1ull << 31) + 4096;
constexpr char kTail[] = "42 7\n";
// The image, the largest window and the one before it.
constexpr std::uint64_t kMemoryNeeded = kSpaces * 5 / 2 + (1ull << 30);

std::uint64_t available_memory() {
  std::ifstream info("/proc/meminfo");
  std::string key, unit;
  std::uint64_t kib = 0;
  while (info >> key >> kib >> unit)
    if (key == "MemAvailable:") return kib * 1024;
  return 0;
}

std::uint64_t available_disk(const std::string& folder) {
  struct statvfs facts {};
  if (statvfs(folder.c_str(), &facts) != 0) return 0;
  return static_cast<std::uint64_t>(facts.f_bavail) * facts.f_frsize;
}

class SpacesFile {
 public:
  SpacesFile() : path_(velk_test::unused_path("spaces")) {
    std::FILE* out = std::fopen(path_.c_str(), "wb");
    if (out == nullptr) return;
    const std::vector<char> block(1 << 20, ' ');
    bool written = true;
    for (std::uint64_t left = kSpaces; left > 0 && written;) {
      const std::size_t n = left < block.size() ? left : block.size();
      written = std::fwrite(block.data(), 1, n, out) == n;
      left -= n;
    }
    written = written && std::fputs(kTail, out) >= 0;
    ok_ = std::fclose(out) == 0 && written;
  }
  ~SpacesFile() { std::remove(path_.c_str()); }
  SpacesFile(const SpacesFile&) = delete;
  SpacesFile& operator=(const SpacesFile&) = delete;

  bool ok() const { return ok_; }
  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
  bool ok_ = false;
};

TEST(LongestText, ScanPast2GiBLeavesTheExactPosition) {
  if (VELK_SANITIZED) GTEST_SKIP() << "a 2.2 GB scan under the address checker takes minutes";
  if (available_memory() < kMemoryNeeded)
    GTEST_SKIP() << "needs " << (kMemoryNeeded >> 20) << " MiB of available memory, has "
                 << (available_memory() >> 20);
  const std::string folder = std::filesystem::temp_directory_path().string();
  if (available_disk(folder) < kSpaces + (1ull << 30))
    GTEST_SKIP() << "needs " << ((kSpaces >> 20) + 1024) << " MiB of free disk in " << folder;
  SpacesFile file;
  ASSERT_TRUE(file.ok()) << "could not write " << file.path();

  const Velkshim& api = velkshim();
  VelkFile* stream = api.fopen(file.path(), "r");
  ASSERT_NE(stream, nullptr);

  // One call skips all the spaces and takes the number: the position and
  // the caller's counts are exact where their types hold them, and the next
  // call goes on from there.
  int value = 0;
  long long count = -1;
  long long_count = -1;
  EXPECT_EQ(api.fscanf(stream, "%d%lln%ln", &value, &count, &long_count), 1);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(count, static_cast<long long>(kSpaces + 2));
  EXPECT_EQ(long_count, static_cast<long>(kSpaces + 2));
  EXPECT_EQ(api.fscanf(stream, "%d", &value), 1);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(api.fgetc(stream), '\n');
  api.fclose(stream);
}

}  // namespace
