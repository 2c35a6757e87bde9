// Whole-file loading and the tick counter on a Linux host. The rest of the
// contract (heap, strings, console, exit, formatting and scanning) is served
// by the host C library as it is.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "velkapi_services.h"

namespace {

// The image's size must fit the record's 32-bit `size` word.
constexpr std::uint64_t kMaxImage = 0xFFFFFFFFu;
constexpr std::size_t kFirstChunk = 64 * 1024;

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

// Reads until end of file into a heap block, growing it as needed. Returns
// false on a read error, on failed allocation, or when the data would pass
// kMaxImage; the block is then freed.
bool read_all(int fd, std::uint64_t size_hint, unsigned char** out, std::uint64_t* out_size) {
  std::uint64_t capacity = size_hint > 0 ? size_hint + 1 : kFirstChunk;
  if (capacity > kMaxImage + 1) capacity = kMaxImage + 1;
  auto* block = static_cast<unsigned char*>(std::malloc(capacity));
  if (block == nullptr) return false;
  std::uint64_t used = 0;
  for (;;) {
    if (used == capacity) {
      if (capacity > kMaxImage) break;  // one byte past the limit was read
      std::uint64_t grown = capacity * 2;
      if (grown > kMaxImage + 1) grown = kMaxImage + 1;
      auto* larger = static_cast<unsigned char*>(std::realloc(block, grown));
      if (larger == nullptr) break;
      block = larger;
      capacity = grown;
    }
    std::uint64_t want = capacity - used;
    if (want > (1u << 30)) want = 1u << 30;
    ssize_t got = read(fd, block + used, want);
    if (got == 0) {
      *out = block;
      *out_size = used;
      return true;
    }
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    used += static_cast<std::uint64_t>(got);
  }
  std::free(block);
  return false;
}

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
    if (static_cast<std::uint64_t>(facts.st_size) > kMaxImage) return nullptr;
    hint = static_cast<std::uint64_t>(facts.st_size);
  }
  auto* info = static_cast<velkapi_cmemoryinfo*>(std::malloc(sizeof(velkapi_cmemoryinfo)));
  if (info == nullptr) return nullptr;
  unsigned char* data = nullptr;
  std::uint64_t size = 0;
  if (!read_all(file.fd, hint, &data, &size)) {
    std::free(info);
    return nullptr;
  }
  info->system_word0 = 0;
  info->system_word1 = 0;
  info->size = static_cast<std::uint32_t>(size);
  info->data = data;
  return info;
}

void velkapi_cmemoryinfo_dispose(velkapi_cmemoryinfo* info) {
  if (info == nullptr) return;
  std::free(const_cast<unsigned char*>(info->data));
  info->data = nullptr;
}

void velkapi_cmemoryinfo_delete(velkapi_cmemoryinfo* info) { std::free(info); }

// Milliseconds of a monotonic clock, cut to 32 bits.
std::uint32_t syscall_get_tick(void) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);
}

}  // extern "C"
