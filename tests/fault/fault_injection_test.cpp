// Every system allocation and read the module makes, made to fail one at a
// time: each operation gives its documented failure result, and whatever it
// allocated is freed again. A run in which nothing failed ends each loop.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>

#include "child.h"
#include "fixture_file.h"
#include "interposer.h"
#include "module.h"

namespace {

using velk_test::FixtureFile;

constexpr long kMostFaults = 200;

const Velkshim& watched_module() {
  static const bool watching = velk_fault::watch_module(reinterpret_cast<const void*>(velkshim().fopen));
  if (!watching) {
    std::fprintf(stderr, "cannot find the module's code\n");
    std::abort();
  }
  return velkshim();
}

// Whatever the tests of this process did, the module holds no block at the end.
class NoBlockLeft : public testing::Environment {
 public:
  void TearDown() override { EXPECT_EQ(velk_fault::live_blocks(), 0) << "module blocks still live at the end"; }
};

testing::Environment* const no_block_left = testing::AddGlobalTestEnvironment(new NoBlockLeft);

// Runs `attempt(n)` for n = 1, 2, ... until a run in which the fault it arms
// did not fire; no module block may outlive a run. Returns how many runs
// failed, which is how many allocations (or reads) the operation makes.
template <class Attempt>
long each_fault(Attempt attempt) {
  const long live_before = velk_fault::live_blocks();
  for (long n = 1; n <= kMostFaults; ++n) {
    SCOPED_TRACE("fault at call " + std::to_string(n));
    bool failed = attempt(n);
    velk_fault::fail_allocation(0);
    EXPECT_EQ(velk_fault::live_blocks(), live_before) << "module blocks left over";
    if (!failed) return n - 1;
  }
  ADD_FAILURE() << "still failing after " << kMostFaults << " calls";
  return kMostFaults;
}

std::string pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
  return bytes;
}

std::string rest_of(VelkFile* stream) {
  std::string bytes(1 << 20, '\0');
  bytes.resize(watched_module().fread(bytes.data(), 1, bytes.size(), stream));
  return bytes;
}

// Opens `path`, with `arm(n)` just before; a failed open is null, a good one
// holds `content`.
bool open_with_fault(const char* path, const std::string& content, void (*arm)(long), long n) {
  const Velkshim& api = watched_module();
  arm(n);
  VelkFile* stream = api.fopen(path, "r");
  bool failed = velk_fault::fired();
  velk_fault::fail_allocation(0);
  if (failed) {
    EXPECT_EQ(stream, nullptr);
  } else if (stream == nullptr) {
    ADD_FAILURE() << "open failed with no fault";
  } else {
    EXPECT_EQ(rest_of(stream), content);
  }
  api.fclose(stream);
  return failed;
}

// A FIFO whose writer appears once a reader opens it and offers `content`;
// a reader that leaves early only cuts the writing short.
class Fifo {
 public:
  explicit Fifo(std::string content) : path_(velk_test::unused_path("fifo")), content_(std::move(content)) {
    std::signal(SIGPIPE, SIG_IGN);
    if (mkfifo(path_.c_str(), 0600) != 0) std::abort();
    writer_ = std::thread([this] { write_when_read(); });
  }
  ~Fifo() {
    done_ = true;
    writer_.join();
    std::remove(path_.c_str());
  }
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  const char* path() const { return path_.c_str(); }

 private:
  void write_when_read() {
    int fd = -1;
    while (fd < 0 && !done_) {
      fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd < 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (fd < 0) return;
    fcntl(fd, F_SETFL, 0);
    for (size_t at = 0; at < content_.size();) {
      ssize_t wrote = write(fd, content_.data() + at, content_.size() - at);
      if (wrote <= 0) break;
      at += static_cast<size_t>(wrote);
    }
    close(fd);
  }

  std::string path_;
  std::string content_;
  std::atomic<bool> done_{false};
  std::thread writer_;
};

TEST(FailingAllocation, OpenOfAFileGivesNull) {
  const std::string content = pattern(100000);
  FixtureFile file(content);
  long made = each_fault([&](long n) { return open_with_fault(file.path(), content, velk_fault::fail_allocation, n); });
  EXPECT_GE(made, 3) << "the image's record, its data and the stream record";
}

// More than the first chunk arrives through a FIFO, so the image grows.
TEST(FailingAllocation, OpenOfAFifoGivesNull) {
  const std::string content = pattern(200000);
  long made = each_fault([&](long n) {
    Fifo fifo(content);
    return open_with_fault(fifo.path(), content, velk_fault::fail_allocation, n);
  });
  EXPECT_GE(made, 4) << "growing the image takes a further allocation";
}

// The stream record is allocated last, once the image is loaded: a failure
// there must release the whole image.
TEST(FailingAllocation, OpenWhoseStreamRecordFailsReleasesTheImage) {
  const Velkshim& api = watched_module();
  const std::string content = pattern(5000);
  FixtureFile file(content);
  const long live_before = velk_fault::live_blocks();
  velk_fault::fail_allocation(0);
  api.fclose(api.fopen(file.path(), "r"));
  const long last = velk_fault::allocations();
  ASSERT_GE(last, 1);

  velk_fault::fail_allocation(last);
  EXPECT_EQ(api.fopen(file.path(), "r"), nullptr);
  EXPECT_TRUE(velk_fault::fired());
  EXPECT_GT(velk_fault::reads(), 0) << "the image was loaded before the record failed";
  velk_fault::fail_allocation(0);
  EXPECT_EQ(velk_fault::live_blocks(), live_before);
}

struct ScanCase {
  const char* name;
  std::string content;
  std::string format;
  friend void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }
};

class FailingScanAllocation : public testing::TestWithParam<ScanCase> {};

// A failed scan assigns nothing and consumes nothing.
TEST_P(FailingScanAllocation, ScansNothingAndConsumesNothing) {
  const Velkshim& api = watched_module();
  const ScanCase& c = GetParam();
  FixtureFile file(c.content);
  long made = each_fault([&](long n) {
    VelkFile* stream = api.fopen(file.path(), "r");
    if (stream == nullptr) {
      ADD_FAILURE() << "cannot open the fixture";
      return false;
    }
    static char token[1 << 16];
    token[0] = 0;
    velk_fault::fail_allocation(n);
    int assigned = api.fscanf(stream, c.format.c_str(), token);
    bool failed = velk_fault::fired();
    velk_fault::fail_allocation(0);
    if (failed) {
      EXPECT_EQ(assigned, 0);
      EXPECT_EQ(rest_of(stream), c.content);
    } else {
      EXPECT_EQ(assigned, 1);
    }
    api.fclose(stream);
    return failed;
  });
  EXPECT_GE(made, 1) << "the case no longer reaches the heap";
}

std::string long_format() {
  std::string format;
  for (int i = 0; i < 120; ++i) format += " ";
  return format + "%s";
}

INSTANTIATE_TEST_SUITE_P(Scans, FailingScanAllocation,
                         testing::Values(ScanCase{"long_token", pattern(20000) + " tail", "%s"},
                                         ScanCase{"long_format", "word tail", long_format()}));

TEST(FailingAllocation, StrdupGivesNull) {
  const Velkshim& api = watched_module();
  const std::string text = pattern(300);
  long made = each_fault([&](long n) {
    velk_fault::fail_allocation(n);
    char* copy = api.strdup(text.c_str());
    bool failed = velk_fault::fired();
    velk_fault::fail_allocation(0);
    if (failed) EXPECT_EQ(copy, nullptr);
    else EXPECT_EQ(copy == nullptr ? std::string("(null)") : std::string(copy), text);
    std::free(copy);
    return failed;
  });
  EXPECT_EQ(made, 1);
}

TEST(FailingRead, OpenOfAFileGivesNull) {
  const std::string content = pattern(100000);
  FixtureFile file(content);
  long made = each_fault([&](long n) { return open_with_fault(file.path(), content, velk_fault::fail_read, n); });
  EXPECT_GE(made, 2) << "the data and the end of the file";
}

TEST(FailingRead, OpenOfAFifoGivesNull) {
  const std::string content = pattern(200000);
  long made = each_fault([&](long n) {
    Fifo fifo(content);
    return open_with_fault(fifo.path(), content, velk_fault::fail_read, n);
  });
  EXPECT_GE(made, 2);
}

// Formatting whose scratch space is on the heap, in a child that arms the
// fault named by VELK_FAULT_AT. A run the fault did not stop reports how it
// ended on the console.
long fault_from_environment() {
  const char* at = std::getenv("VELK_FAULT_AT");
  return at == nullptr ? 0 : std::atol(at);
}

int report_return(int length) {
  std::printf("returned %d, live %ld, fired %d\n", length, velk_fault::live_blocks(), velk_fault::fired());
  return 0;
}

// The text fits the buffer exactly, but its bound (a digit or two more) does
// not: it is made in scratch space, too large for the stack.
VELK_CHILD_SCENARIO(vsnprintf_with_failing_allocation) {
  const Velkshim& api = watched_module();
  static char buffer[20003];
  velk_fault::fail_allocation(fault_from_environment());
  int length = api.snprintf(buffer, sizeof buffer, "%.20000f", 1.0);
  return report_return(length);
}

VELK_CHILD_SCENARIO(vfprintf_with_failing_allocation) {
  const Velkshim& api = watched_module();
  velk_fault::fail_allocation(fault_from_environment());
  int length = api.fprintf(nullptr, "%20000d", 7);
  std::printf("\n");
  return report_return(length);
}

struct FormatCase {
  const char* scenario;
  int length;
  friend void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.scenario; }
};

class FailingFormatAllocation : public testing::TestWithParam<FormatCase> {
 protected:
  // The child's outcome with the `n`th module allocation failing.
  static velk_test::ChildOutcome run_with_fault(const char* scenario, long n) {
    setenv("VELK_FAULT_AT", std::to_string(n).c_str(), 1);
    velk_test::ChildOutcome outcome = velk_test::run_child(scenario);
    unsetenv("VELK_FAULT_AT");
    return outcome;
  }
};

// A failed scratch allocation ends the process through the stop: one
// console line that names the allocation, status 1.
TEST_P(FailingFormatAllocation, EndsTheProcessWithTheStopLine) {
  const FormatCase& c = GetParam();
  const std::string returned = "returned " + std::to_string(c.length) + ", live 0, fired 0\n";
  const std::regex stop_line("ASSERT failure stdio:[0-9]+: scratch allocated\n");
  long n = 1;
  for (; n <= kMostFaults; ++n) {
    SCOPED_TRACE("fault at call " + std::to_string(n));
    velk_test::ChildOutcome outcome = run_with_fault(c.scenario, n);
    const bool ended_by_stop = outcome.status == 1 && std::regex_match(outcome.console, stop_line);
    if (ended_by_stop) continue;
    EXPECT_EQ(outcome.status, 0);
    ASSERT_GE(outcome.console.size(), returned.size()) << outcome.console;
    EXPECT_EQ(outcome.console.substr(outcome.console.size() - returned.size()), returned);
    break;
  }
  EXPECT_GE(n, 2) << "no allocation was made to fail";
}

INSTANTIATE_TEST_SUITE_P(Formats, FailingFormatAllocation,
                         testing::Values(FormatCase{"vsnprintf_with_failing_allocation", 20002},
                                         FormatCase{"vfprintf_with_failing_allocation", 20000}));

}  // namespace
