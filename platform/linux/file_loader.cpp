// Whole-file loading and the tick counter on a Linux host. The rest of the
// contract (heap, strings, console, exit, formatting and scanning) is served
// by the host C library as it is.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "whole_file_image.h"

namespace {

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

// Small images live on the heap. Larger ones get an anonymous private mapping
// of their own, aligned and advised for huge pages, so filling it takes a
// fault every 2 MiB rather than every 4 KiB, and releasing it is one unmap.
// The file itself is never mapped: the image is a copy that later changes to
// the file, truncation included, cannot reach.
struct ImageMemory {
  static constexpr std::size_t kMapFrom = 1u << 20;
  static constexpr std::size_t kHuge = 2u << 20;
  static constexpr std::size_t kPage = 4096;

  static std::size_t round_up(std::size_t size, std::size_t unit) { return (size + unit - 1) & ~(unit - 1); }

  static unsigned char* allocate(std::size_t size) {
    if (size < kMapFrom) return velk_platform::HeapMemory::allocate(size);
    const std::size_t length = round_up(size, kPage);
    if (length > SIZE_MAX - kHuge) return nullptr;
    const std::size_t span = length + kHuge;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = round_up(start, kHuge);
    if (aligned > start) munmap(mapped, aligned - start);
    munmap(reinterpret_cast<void*>(aligned + length), start + span - aligned - length);
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);  // a hint: failure is harmless
    return reinterpret_cast<unsigned char*>(aligned);
  }

  static unsigned char* grow(unsigned char* block, std::size_t capacity, std::size_t size) {
    if (size < kMapFrom) return velk_platform::HeapMemory::grow(block, capacity, size);
    if (capacity >= kMapFrom) {
      void* moved = mremap(block, round_up(capacity, kPage), round_up(size, kPage), MREMAP_MAYMOVE);
      return moved == MAP_FAILED ? nullptr : static_cast<unsigned char*>(moved);
    }
    unsigned char* larger = allocate(size);
    if (larger == nullptr) return nullptr;
    std::memcpy(larger, block, capacity);
    velk_platform::HeapMemory::release(block, capacity);
    return larger;
  }

  static void release(unsigned char* block, std::size_t capacity) {
    if (capacity < kMapFrom) return velk_platform::HeapMemory::release(block, capacity);
    munmap(block, round_up(capacity, kPage));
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
  return velk_platform::load_image<ImageMemory>(hint, [&](unsigned char* into, std::uint64_t want) -> long long {
    for (;;) {
      // want is at most the loader's chunk, which fits any size_t.
      ssize_t got = read(file.fd, into, static_cast<size_t>(want));
      if (got >= 0 || errno != EINTR) return got;
    }
  });
}

void velkapi_cmemoryinfo_dispose(velkapi_cmemoryinfo* info) { velk_platform::dispose_image<ImageMemory>(info); }

void velkapi_cmemoryinfo_delete(velkapi_cmemoryinfo* info) { velk_platform::delete_image(info); }

// Milliseconds of a monotonic clock, cut to 32 bits.
std::uint32_t syscall_get_tick(void) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);
}

}  // extern "C"
