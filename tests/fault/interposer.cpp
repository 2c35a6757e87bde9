/*
 * Replaces malloc, realloc, free and read for the process and forwards to glibc's internal entry
 * points, except that a call returning into the watched module's executable segments is counted
 * and can be made to fail. watch_module has to record those segments first; until then no call
 * counts as the module's. Arming a fault restarts both counts, so n means the nth call from then
 * on, and 0 matches none because counting starts at 1. Blocks handed to the module stay in a table
 * until freed, which gives the number still live.
 */
#include "interposer.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
ssize_t __read(int fd, void* into, size_t count);
}

namespace velk_fault {
namespace {

struct Range {
  std::uintptr_t begin, end;
};

constexpr int kMaxRanges = 8;
Range module_code[kMaxRanges];
std::atomic<int> range_count{0};

constexpr int kMaxLive = 4096;
void* live[kMaxLive];
std::atomic<long> live_count{0};
// Guards the table by spinning, which allocates nothing and so cannot re-enter malloc.
std::atomic_flag live_lock = ATOMIC_FLAG_INIT;

std::atomic<long> allocation_calls{0}, read_calls{0};
std::atomic<long> failing_allocation{0}, failing_read{0};
std::atomic<bool> has_fired{false};

class Locked {
 public:
  Locked() {
    while (live_lock.test_and_set(std::memory_order_acquire)) {
    }
  }
  ~Locked() { live_lock.clear(std::memory_order_release); }
};

bool from_module(const void* return_address) {
  auto at = reinterpret_cast<std::uintptr_t>(return_address);
  int count = range_count.load(std::memory_order_acquire);
  for (int i = 0; i < count; ++i)
    if (at >= module_code[i].begin && at < module_code[i].end) return true;
  return false;
}

// Counts one call of a kind and says whether it is the one chosen to fail.
bool next_fails(std::atomic<long>& calls, const std::atomic<long>& failing) {
  // The increment gives each call its own number, so one fault fires once: with 2 armed, call 1
  // succeeds, call 2 fails and call 3 succeeds.
  long n = ++calls;
  if (n != failing.load()) return false;
  has_fired = true;
  return true;
}

void remember(void* block) {
  if (block == nullptr) return;
  Locked hold;
  if (live_count < kMaxLive) live[live_count++] = block;
}

// Forgets a module block; false when `block` is none of them.
bool forget(void* block) {
  if (block == nullptr || live_count.load() == 0) return false;
  Locked hold;
  for (long i = 0; i < live_count; ++i) {
    if (live[i] != block) continue;
    // The last entry fills the gap, so order is not kept: removing a from {a, b, c} leaves {c, b}.
    live[i] = live[--live_count];
    return true;
  }
  return false;
}

struct Search {
  const char* file;
  bool found;
};

int add_code_segments(dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<Search*>(data);
  if (info->dlpi_name == nullptr || std::strcmp(info->dlpi_name, search->file) != 0) return 0;
  int count = 0;
  for (int i = 0; i < info->dlpi_phnum && count < kMaxRanges; ++i) {
    const auto& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
    std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
    module_code[count++] = Range{begin, begin + segment.p_memsz};
  }
  // Published after the ranges are filled; the acquire load in from_module then sees complete
  // entries.
  range_count.store(count, std::memory_order_release);
  search->found = count > 0;
  // Nonzero ends dl_iterate_phdr at the matching object.
  return 1;
}

void restart_counts() {
  allocation_calls = 0;
  read_calls = 0;
  has_fired = false;
}

}  // namespace

bool watch_module(const void* address) {
  Dl_info where{};
  if (dladdr(address, &where) == 0) return false;
  Search search{where.dli_fname, false};
  dl_iterate_phdr(add_code_segments, &search);
  return search.found;
}

void fail_allocation(long n) {
  restart_counts();
  failing_read = 0;
  failing_allocation = n;
}

void fail_read(long n) {
  restart_counts();
  failing_allocation = 0;
  failing_read = n;
}

long allocations() { return allocation_calls; }
long reads() { return read_calls; }
bool fired() { return has_fired; }
long live_blocks() { return live_count; }

}  // namespace velk_fault

using namespace velk_fault;

extern "C" {

void* malloc(size_t size) {
  if (!from_module(__builtin_return_address(0))) return __libc_malloc(size);
  if (next_fails(allocation_calls, failing_allocation)) return nullptr;
  void* block = __libc_malloc(size);
  remember(block);
  return block;
}

void* realloc(void* block, size_t size) {
  if (!from_module(__builtin_return_address(0))) {
    void* moved = __libc_realloc(block, size);
    if (moved != block && forget(block)) remember(moved);
    return moved;
  }
  // Fails before touching the block, so the old one stays valid and tracked.
  if (next_fails(allocation_calls, failing_allocation)) return nullptr;
  void* moved = __libc_realloc(block, size);
  if (moved != nullptr) {
    // Forgetting first keeps a block resized in place from being listed twice.
    forget(block);
    remember(moved);
  }
  return moved;
}

void free(void* block) {
  // Must precede the release: once freed, the address could be handed to another thread and its
  // new entry removed instead.
  forget(block);
  __libc_free(block);
}

ssize_t read(int fd, void* into, size_t count) {
  if (from_module(__builtin_return_address(0)) && next_fails(read_calls, failing_read)) {
    errno = EIO;
    return -1;
  }
  return __read(fd, into, count);
}

}  // extern "C"
