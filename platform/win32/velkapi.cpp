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

#include "whole_file_image.h"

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

// The formatter counts what it hands to the stream, written or not; a write
// the C runtime could not make shows in the stream's error flag, and is
// reported as a negative result.
int velkapi_std_printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::clearerr(stdout);
  int written = __mingw_vprintf(format, args);
  va_end(args);
  return std::ferror(stdout) ? -1 : written;
}

[[noreturn]] void velkapi_std_exit(int status) { std::exit(status); }

}  // extern "C"

namespace {

struct Handle {
  HANDLE value;
  ~Handle() {
    if (value != INVALID_HANDLE_VALUE) CloseHandle(value);
  }
};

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
    if (size > velk_platform::kMaxImage) return nullptr;
    hint = size;
  }
  return velk_platform::load_image(hint, [&](unsigned char* into, std::uint64_t want) -> long long {
    DWORD got = 0;
    if (ReadFile(file.value, into, static_cast<DWORD>(want), &got, nullptr)) return got;
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;  // a pipe's writer has closed: end of data
  });
}

void velkapi_cmemoryinfo_dispose(velkapi_cmemoryinfo* info) { velk_platform::dispose_image(info); }

void velkapi_cmemoryinfo_delete(velkapi_cmemoryinfo* info) { velk_platform::delete_image(info); }

std::uint32_t syscall_get_tick(void) { return GetTickCount(); }

}  // extern "C"
