// The system scanner on a Linux host is glibc's C99 one. glibc's plain
// vsscanf keeps its old reading of "%as", "%aS" and "%a[" as allocating
// conversions; its C99 entry point reads "%a" as the floating conversion
// ISO C defines.
#include "system.h"

extern "C" int __isoc99_vsscanf(const char* text, const char* format, velk::va_list args);

extern "C" int vsscanf(const char* text, const char* format, velk::va_list args) {
  return __isoc99_vsscanf(text, format, args);
}
