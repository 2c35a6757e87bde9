// The module as the suite sees it: every export imported by name from the
// built image (dlopen/dlsym on Linux, LoadLibrary/GetProcAddress on PE).
#pragma once

#include <cstdarg>
#include <string>

struct VelkFile;  // opaque: the module owns the record

#define VELK_FILE VelkFile
#define VELK_VA_LIST va_list
#include "velkshim_api.h"

struct Velkshim {
#define VELK_MEMBER(name, result, params) result(*name) params;
  VELKSHIM_EXPORT_TABLE(VELK_MEMBER)
#undef VELK_MEMBER

  // printf-style front ends over the module's va_list exports.
  int fprintf(VelkFile* stream, const char* format, ...) const;
  int snprintf(char* buffer, __SIZE_TYPE__ size, const char* format, ...) const;
};

// The loaded module; the first call loads it and ends the process with a
// message if it or any export is missing.
const Velkshim& velkshim();

namespace velk_test {

// A vsnprintf-shaped formatter, the module's or the host's, and a variadic
// front end over it, so one call site can run through either.
using Formatter = int (*)(char*, __SIZE_TYPE__, const char*, va_list);
int format_with(Formatter formatter, char* buffer, __SIZE_TYPE__ size, const char* format, ...);

}  // namespace velk_test

// Per-platform loader, in module_posix.cpp or module_win32.cpp.
namespace velk_test {
void* open_module(std::string* error);
void* find_symbol(void* module, const char* name);
}  // namespace velk_test
