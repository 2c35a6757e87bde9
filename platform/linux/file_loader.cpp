// Whole-file loading and the tick counter on a Linux host. The rest of the
// contract (heap, strings, console, exit, formatting and scanning) is served
// by the host C library as it is.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "whole_file_image.h"

namespace {

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

extern "C" {

velkapi_cmemoryinfo* velkapi_call_file_read_data(const char* path, int /*flags*/) {
  if (path == nullptr) return nullptr;
  Descriptor file{open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) return nullptr;
  struct stat facts {};
  if (fstat(file.fd, &facts) != 0 || S_ISDIR(facts.st_mode)) return nullptr;
  std::uint64_t hint = 0;
  if (S_ISREG(facts.st_mode)) {
    if (static_cast<std::uint64_t>(facts.st_size) > velk_platform::kMaxImage) return nullptr;
    hint = static_cast<std::uint64_t>(facts.st_size);
  }
  return velk_platform::load_image(hint, [&](unsigned char* into, std::uint64_t want) -> long long {
    for (;;) {
      ssize_t got = read(file.fd, into, want);
      if (got >= 0 || errno != EINTR) return got;
    }
  });
}

void velkapi_cmemoryinfo_dispose(velkapi_cmemoryinfo* info) { velk_platform::dispose_image(info); }

void velkapi_cmemoryinfo_delete(velkapi_cmemoryinfo* info) { velk_platform::delete_image(info); }

// Milliseconds of a monotonic clock, cut to 32 bits.
std::uint32_t syscall_get_tick(void) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);
}

}  // extern "C"
