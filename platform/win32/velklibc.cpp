// Stand-in for the system C library VELKLIBC.DLL. Formatting and scanning are
// mingw-w64's C99 implementations over the Windows C runtime, the same ones a
// program built with mingw-w64 g++ gets for vsnprintf and fscanf.
// velklibc.def gives the exports their names.
#include <cstdarg>
#include <cstdio>

extern "C" {

int velklibc_std_isdigit(int c) { return c >= '0' && c <= '9'; }

int velklibc_std_vsprintf(char* buffer, const char* format, va_list args) {
  return __mingw_vsprintf(buffer, format, args);
}

int velklibc_std_vsscanf(const char* text, const char* format, va_list args) {
  return __mingw_vsscanf(text, format, args);
}

}  // extern "C"
