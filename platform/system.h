// The module's one window on the system: every service it may call, from the
// system API library and the system C library, under the system's own names.
// Module code includes this header and nothing of the host.
#pragma once

#include "velkapi_services.h"

namespace velk {
using size_t = __SIZE_TYPE__;
using uint32_t = __UINT32_TYPE__;
using int32_t = __INT32_TYPE__;
using uint64_t = __UINT64_TYPE__;
using int64_t = __INT64_TYPE__;
using uintptr_t = __UINTPTR_TYPE__;
using va_list = __builtin_va_list;
}  // namespace velk

#define velk_va_start(ap, last) __builtin_va_start(ap, last)
#define velk_va_end(ap) __builtin_va_end(ap)
#define velk_va_copy(dst, src) __builtin_va_copy(dst, src)
#define velk_va_arg(ap, type) __builtin_va_arg(ap, type)

extern "C" {

// System API library: heap, strings, console, process end.
[[gnu::format(printf, 1, 2)]] int printf(const char* format, ...);
[[noreturn]] void exit(int status);
void* malloc(velk::size_t size);
void free(void* block);
void* memcpy(void* destination, const void* source, velk::size_t count);
velk::size_t strlen(const char* text);
char* strcpy(char* destination, const char* source);
int strncmp(const char* a, const char* b, velk::size_t count);

// System C library.
int isdigit(int c);
[[gnu::format(printf, 2, 0)]] int vsprintf(char* buffer, const char* format, velk::va_list args);
[[gnu::format(scanf, 2, 0)]] int vsscanf(const char* text, const char* format, velk::va_list args);

}  // extern "C"
