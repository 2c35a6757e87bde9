// Stand-in for the system API library VELKAPI.DLL, over the Windows C runtime
// (msvcrt.dll). The heap is the C runtime's, so a block from `malloc` here is
// the same kind of block a program built against msvcrt frees with its own
// free(). Console output uses the C99 formatter of mingw-w64 on the C
// runtime's stdout, whose buffer the C runtime's exit flushes.
//
// The console takes the bytes as formatted: stdout is switched to binary mode
// when the library is loaded, so a line feed is not widened to CR LF.
//
// Exports whose names the C runtime also has are defined here under
// velkapi_std_* names; velkapi.def gives them their exported names.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "velkapi_services.h"

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) _setmode(_fileno(stdout), _O_BINARY);
  return TRUE;
}

void* velkapi_std_malloc(std::size_t size) { return std::malloc(size); }
void velkapi_std_free(void* block) { std::free(block); }
void* velkapi_std_memcpy(void* destination, const void* source, std::size_t count) {
  return std::memcpy(destination, source, count);
}
std::size_t velkapi_std_strlen(const char* text) { return std::strlen(text); }
char* velkapi_std_strcpy(char* destination, const char* source) { return std::strcpy(destination, source); }
int velkapi_std_strncmp(const char* a, const char* b, std::size_t count) { return std::strncmp(a, b, count); }

int velkapi_std_printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int written = __mingw_vprintf(format, args);
  va_end(args);
  return written;
}

[[noreturn]] void velkapi_std_exit(int status) { std::exit(status); }

}  // extern "C"

namespace {

// The image's size must fit the record's 32-bit `size` word.
constexpr std::uint64_t kMaxImage = 0xFFFFFFFFu;
constexpr std::uint64_t kFirstChunk = 64 * 1024;
constexpr DWORD kMaxRead = 1u << 30;

struct Handle {
  HANDLE value;
  ~Handle() {
    if (value != INVALID_HANDLE_VALUE) CloseHandle(value);
  }
};

// Reads until end of file into a heap block, growing it as needed. Returns
// false on a read error, on failed allocation, or when the data would pass
// kMaxImage; the block is then freed.
bool read_all(HANDLE file, std::uint64_t size_hint, unsigned char** out, std::uint64_t* out_size) {
  std::uint64_t capacity = size_hint > 0 ? size_hint + 1 : kFirstChunk;
  if (capacity > kMaxImage + 1) capacity = kMaxImage + 1;
  if (capacity > SIZE_MAX) return false;
  auto* block = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(capacity)));
  if (block == nullptr) return false;
  std::uint64_t used = 0;
  for (;;) {
    if (used == capacity) {
      if (capacity > kMaxImage) break;  // one byte past the limit was read
      std::uint64_t grown = capacity * 2;
      if (grown > kMaxImage + 1) grown = kMaxImage + 1;
      if (grown > SIZE_MAX) break;
      auto* larger = static_cast<unsigned char*>(std::realloc(block, static_cast<std::size_t>(grown)));
      if (larger == nullptr) break;
      block = larger;
      capacity = grown;
    }
    std::uint64_t want = capacity - used;
    DWORD ask = want > kMaxRead ? kMaxRead : static_cast<DWORD>(want);
    DWORD got = 0;
    if (!ReadFile(file, block + used, ask, &got, nullptr)) {
      if (GetLastError() == ERROR_BROKEN_PIPE) got = 0;  // a pipe's writer has closed: end of data
      else break;
    }
    if (got == 0) {
      *out = block;
      *out_size = used;
      return true;
    }
    used += got;
  }
  std::free(block);
  return false;
}

}  // namespace

extern "C" {

velkapi_cmemoryinfo* velkapi_call_file_read_data(const char* path, int /*flags*/) {
  if (path == nullptr) return nullptr;
  // Without FILE_FLAG_BACKUP_SEMANTICS a directory does not open.
  Handle file{CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (file.value == INVALID_HANDLE_VALUE) return nullptr;
  std::uint64_t hint = 0;
  if (GetFileType(file.value) == FILE_TYPE_DISK) {
    BY_HANDLE_FILE_INFORMATION facts{};
    if (!GetFileInformationByHandle(file.value, &facts)) return nullptr;
    if (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return nullptr;
    std::uint64_t size = (static_cast<std::uint64_t>(facts.nFileSizeHigh) << 32) | facts.nFileSizeLow;
    if (size > kMaxImage) return nullptr;
    hint = size;
  }
  auto* info = static_cast<velkapi_cmemoryinfo*>(std::malloc(sizeof(velkapi_cmemoryinfo)));
  if (info == nullptr) return nullptr;
  unsigned char* data = nullptr;
  std::uint64_t size = 0;
  if (!read_all(file.value, hint, &data, &size)) {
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

std::uint32_t syscall_get_tick(void) { return GetTickCount(); }

}  // extern "C"
