// Stream matters that only the host can show: whether opening loads a file at
// all, and records over images this test lays out itself.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "fixture_file.h"
#include "module.h"
#include "velkapi_services.h"

namespace {

struct LoadCase {
  const char* mode;
  bool loads;
  friend void PrintTo(const LoadCase& c, std::ostream* out) { *out << (c.mode == nullptr ? "null" : c.mode); }
};

class OpenLoads : public testing::TestWithParam<LoadCase> {};

// Opening a FIFO for reading waits for a writer, which this test plays only
// once it sees a reader: a refused mode must never make one.
TEST_P(OpenLoads, OnlyWhenTheModeReads) {
  const Velkshim& api = velkshim();
  std::string path = velk_test::unused_path("fifo");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  std::atomic<bool> done{false}, saw_reader{false};
  std::thread writer([&] {
    while (!done) {
      int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        saw_reader = true;
        close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  VelkFile* stream = api.fopen(path.c_str(), GetParam().mode);
  done = true;
  writer.join();
  EXPECT_EQ(saw_reader.load(), GetParam().loads);
  EXPECT_EQ(stream != nullptr, GetParam().loads);
  api.fclose(stream);
  std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenLoads,
                         testing::Values(LoadCase{"w", false}, LoadCase{"a+", false}, LoadCase{nullptr, false},
                                         LoadCase{"rw", true}));

// The module's stream record as it lays it out, so that a test can stand a
// stream over an image it made itself.
struct StreamRecord {
  const char* path;
  const char* mode;
  velkapi_cmemoryinfo* image;
  std::uint32_t position;
  int error;
};

VelkFile* as_stream(StreamRecord& record) { return reinterpret_cast<VelkFile*>(&record); }

struct BigSeekCase {
  std::uint32_t start;
  long offset;
  int whence;
  std::uint32_t position;
  friend void PrintTo(const BigSeekCase& c, std::ostream* out) {
    *out << "from " << c.start << " by " << c.offset << " whence " << c.whence;
  }
};

class SeekInBigImage : public testing::TestWithParam<BigSeekCase> {};

// An image over 2 GiB: no target may wrap round to the other end.
TEST_P(SeekInBigImage, LandsOnTheTargetOrTheNearerEnd) {
  const BigSeekCase& c = GetParam();
  velkapi_cmemoryinfo image{0, 0, 0xC0000000u, nullptr};
  StreamRecord record{"big", "r", &image, c.start, 0};
  EXPECT_EQ(velkshim().fseek(as_stream(record), c.offset, c.whence), 0);
  EXPECT_EQ(record.position, c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SeekInBigImage,
    testing::Values(BigSeekCase{0, 0, SEEK_END, 0xC0000000u}, BigSeekCase{0, -1, SEEK_END, 0xBFFFFFFFu},
                    BigSeekCase{0, 0x80000000L, SEEK_SET, 0x80000000u}, BigSeekCase{0, 0xC0000001L, SEEK_SET, 0xC0000000u},
                    BigSeekCase{0xB0000000u, 0x7FFFFFFFL, SEEK_CUR, 0xC0000000u},
                    BigSeekCase{0xB0000000u, -0x7FFFFFFFL, SEEK_CUR, 0x30000001u},
                    BigSeekCase{0xB0000000u, -0xB0000001L, SEEK_CUR, 0}, BigSeekCase{5, -0xC0000000L, SEEK_END, 0}));

// The image ends at its size word, not at a zero byte: the bytes after it,
// here more digits and a line feed, are never seen.
TEST(ImageEnd, NoReadLooksPastTheSizeWord) {
  const Velkshim& api = velkshim();
  static const unsigned char kBytes[] = {'1', '2', '3', '4', '5', '\n', '6', '7'};
  velkapi_cmemoryinfo image{0, 0, 2, kBytes};
  StreamRecord record{"short", "r", &image, 0, 0};
  VelkFile* stream = as_stream(record);

  int value = 0;
  EXPECT_EQ(api.fscanf(stream, "%d", &value), 1);
  EXPECT_EQ(value, 12);
  EXPECT_EQ(api.feof(stream), 1);

  char buffer[8] = {};
  record.position = 0;
  EXPECT_EQ(std::string(api.fgets(buffer, 8, stream)), "12");
  record.position = 0;
  EXPECT_EQ(api.fread(buffer, 1, 8, stream), 2u);
  EXPECT_EQ(api.fgetc(stream), -1);
  EXPECT_EQ(api.fseek(stream, 100, SEEK_SET), 0);
  EXPECT_EQ(record.position, 2u);
}

}  // namespace
