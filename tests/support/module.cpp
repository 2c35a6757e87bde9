#include "module.h"

#include <cstdio>
#include <cstdlib>

namespace {

Velkshim load() {
  std::string error;
  void* handle = velk_test::open_module(&error);
  if (handle == nullptr) {
    std::fprintf(stderr, "cannot load the module: %s\n", error.c_str());
    std::exit(2);
  }
  Velkshim api{};
#define VELK_IMPORT(name, result, params)                                          \
  api.name = reinterpret_cast<result(*) params>(velk_test::find_symbol(handle, #name)); \
  if (api.name == nullptr) {                                                       \
    std::fprintf(stderr, "the module does not export %s\n", #name);                \
    std::exit(2);                                                                  \
  }
  VELKSHIM_EXPORT_TABLE(VELK_IMPORT)
#undef VELK_IMPORT
  return api;
}

}  // namespace

const Velkshim& velkshim() {
  static const Velkshim api = load();
  return api;
}

int Velkshim::fprintf(VelkFile* stream, const char* format, ...) const {
  va_list args;
  va_start(args, format);
  int result = vfprintf(stream, format, args);
  va_end(args);
  return result;
}

int Velkshim::snprintf(char* buffer, __SIZE_TYPE__ size, const char* format, ...) const {
  va_list args;
  va_start(args, format);
  int result = vsnprintf(buffer, size, format, args);
  va_end(args);
  return result;
}

int velk_test::format_with(Formatter formatter, char* buffer, __SIZE_TYPE__ size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int length = formatter(buffer, size, format, args);
  va_end(args);
  return length;
}
