// The Linux binding's whole-file loader.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "fixture_file.h"
#include "velkapi_services.h"

namespace {

using velk_test::FixtureFile;

class Image {
 public:
  explicit Image(const char* path) : info_(velkapi_call_file_read_data(path, 0)) {}
  ~Image() {
    if (info_ == nullptr) return;
    velkapi_cmemoryinfo_dispose(info_);
    velkapi_cmemoryinfo_delete(info_);
  }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  bool loaded() const { return info_ != nullptr; }
  std::string bytes() const { return std::string(reinterpret_cast<const char*>(info_->data), info_->size); }

 private:
  velkapi_cmemoryinfo* info_;
};

// Bytes this process has taken in through read calls so far.
long long bytes_read_by_process() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = -1;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

std::string pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}

TEST(FileLoader, ImageHoldsExactlyTheFilesBytes) {
  for (const std::string& content : {std::string(), std::string("a"), std::string("x\0y\r\n", 5), pattern(300000)}) {
    SCOPED_TRACE(content.size());
    FixtureFile file(content);
    Image image(file.path());
    ASSERT_TRUE(image.loaded());
    EXPECT_EQ(image.bytes(), content);
  }
}

// The image is a copy: the file cut short or rewritten after the load changes
// nothing in it (large images live in memory of their own, small ones on the
// heap).
TEST(FileLoader, ImageKeepsTheBytesOfTheLoadWhateverHappensToTheFile) {
  for (size_t size : {size_t{5000}, size_t{3} << 20}) {
    SCOPED_TRACE(size);
    const std::string content = pattern(size);
    FixtureFile file(content);
    Image image(file.path());
    ASSERT_TRUE(image.loaded());
    ASSERT_EQ(truncate(file.path(), 0), 0);
    std::ofstream(file.path(), std::ios::binary) << std::string(size / 2, 'z');
    EXPECT_EQ(image.bytes(), content);
  }
}

TEST(FileLoader, RefusesWhatCannotBeReadWhole) {
  FixtureFile file("x");
  const std::string folder = std::filesystem::path(file.path()).parent_path().string();
  const std::string missing = velk_test::unused_path("missing");
  const char* refused[] = {nullptr, "", missing.c_str(), folder.c_str(),
                           "/proc/self/mem" /* opens, but reading at offset 0 fails */};
  for (const char* path : refused) {
    SCOPED_TRACE(path == nullptr ? "null" : path);
    EXPECT_FALSE(Image(path).loaded());
  }
}

TEST(FileLoader, RefusesAnUnreadableFile) {
  FixtureFile file("secret");
  ASSERT_EQ(chmod(file.path(), 0), 0);
  if (access(file.path(), R_OK) == 0) GTEST_SKIP() << "this user reads files whatever their permissions";
  EXPECT_FALSE(Image(file.path()).loaded());
}

// The size word is 32 bits wide: larger files are refused from their size
// alone, before any byte is read.
TEST(FileLoader, RefusesFilesOf4GiBOrMoreWithoutReadingThem) {
  ASSERT_GE(bytes_read_by_process(), 0) << "no read counter in /proc/self/io";
  for (long long size : {1LL << 32, 5LL << 30}) {
    SCOPED_TRACE(size);
    FixtureFile file("");
    ASSERT_EQ(truncate(file.path(), size), 0);
    long long before = bytes_read_by_process();
    EXPECT_FALSE(Image(file.path()).loaded());
    EXPECT_LT(bytes_read_by_process() - before, 4096);
  }
}

// A pipe has no size to go by: it is read until its writer closes it, the
// block growing as it goes.
TEST(FileLoader, ReadsAFifoToItsEnd) {
  std::string path = velk_test::unused_path("fifo");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const std::string content = pattern(size_t{3} << 20);  // grows from the heap into a mapping
  std::thread writer([&] {
    int fd = open(path.c_str(), O_WRONLY);
    for (size_t done = 0; fd >= 0 && done < content.size();) {
      ssize_t wrote = write(fd, content.data() + done, std::min<size_t>(4096, content.size() - done));
      if (wrote <= 0) break;
      done += static_cast<size_t>(wrote);
    }
    if (fd >= 0) close(fd);
  });
  {
    Image image(path.c_str());
    ASSERT_TRUE(image.loaded());
    EXPECT_EQ(image.bytes(), content);
  }
  writer.join();
  std::remove(path.c_str());
}

// Files of the proc file system report a size of 0 and still have content.
TEST(FileLoader, ReadsAFileThatUnderstatesItsSize) {
  std::ifstream expected_file("/proc/self/cmdline", std::ios::binary);
  std::string expected((std::istreambuf_iterator<char>(expected_file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(expected.empty());
  Image image("/proc/self/cmdline");
  ASSERT_TRUE(image.loaded());
  EXPECT_EQ(image.bytes(), expected);
}

}  // namespace
