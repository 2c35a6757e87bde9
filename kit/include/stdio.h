/* Streams and console output of the system.
 *
 * A stream is a read-only view of a file loaded whole at fopen; the console is
 * the only place output goes. stdout and stderr both name the console. See
 * docs/porting.md for the idioms that hold both here and under ISO C. */
#ifndef _VELK_STDIO_H
#define _VELK_STDIO_H

#include "_velk_system.h"
#define __need___va_list
#include <stdarg.h>

#ifndef EOF
#define EOF (-1)
#endif
#ifndef SEEK_SET
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
#endif

/* The console; a null stream is the console for putc and the wrappers below. */
#define stdout ((FILE*)0)
#define stderr ((FILE*)0)

_VELK_BEGIN

/* VELKSHIM.DLL */
VELKSHIM_API FILE* fopen(const char* path, const char* mode);
VELKSHIM_API int fclose(FILE* stream);
VELKSHIM_API int feof(FILE* stream);
VELKSHIM_API int ferror(FILE* stream);
VELKSHIM_API int fflush(FILE* stream);
VELKSHIM_API int fgetc(FILE* stream);
VELKSHIM_API char* fgets(char* buffer, int n, FILE* stream);
VELKSHIM_API size_t fread(void* buffer, size_t size, size_t count, FILE* stream);
VELKSHIM_API int fscanf(FILE* stream, const char* format, ...) _VELK_SCANF(2, 3);
VELKSHIM_API int fseek(FILE* stream, long offset, int whence);
VELKSHIM_API int putc(int c, FILE* stream);
VELKSHIM_API int putchar(int c);
VELKSHIM_API int vfprintf(FILE* stream, const char* format, __gnuc_va_list args) _VELK_PRINTF(2, 0);
VELKSHIM_API int vsnprintf(char* buffer, size_t size, const char* format, __gnuc_va_list args) _VELK_PRINTF(3, 0);

/* VELKAPI.DLL */
_VELK_IMPORT int printf(const char* format, ...) _VELK_PRINTF(1, 2);

/* VELKLIBC.DLL */
_VELK_IMPORT int vsprintf(char* buffer, const char* format, __gnuc_va_list args) _VELK_PRINTF(2, 0);
_VELK_IMPORT int vsscanf(const char* text, const char* format, __gnuc_va_list args) _VELK_SCANF(2, 0);

/* The kit's support library, linked into the program itself. snprintf, as
 * vsnprintf, stores the text when it fits in `size` bytes with its zero; a
 * longer text ends the process (no truncation), and the compiler warns where
 * it can see that a text does not fit. */
int snprintf(char* buffer, size_t size, const char* format, ...) _VELK_PRINTF(3, 4);
int sprintf(char* buffer, const char* format, ...) _VELK_PRINTF(2, 3);
int sscanf(const char* text, const char* format, ...) _VELK_SCANF(2, 3);
int vprintf(const char* format, __gnuc_va_list args) _VELK_PRINTF(1, 0);
int puts(const char* text);
void perror(const char* prefix);

/* Output calls made of the ones above; nothing of them is exported. Writing
 * to a stream from fopen fails as it does for any stream opened for reading:
 * nothing is written and the result is EOF (negative for fprintf). */
static __inline__ _VELK_PRINTF(2, 3) int fprintf(FILE* stream, const char* format, ...) {
  __gnuc_va_list args;
  int written;
  if (stream) return -1;
  __builtin_va_start(args, format);
  written = vfprintf(stream, format, args);
  __builtin_va_end(args);
  return written;
}

static __inline__ int fputc(int c, FILE* stream) {
  if (stream) return EOF;
  /* The byte, not c itself: putc gives back what it is passed, and only a
   * failed write may come back as EOF. */
  return putc((unsigned char)c, stream) == EOF ? EOF : (unsigned char)c;
}

static __inline__ int fputs(const char* text, FILE* stream) {
  if (stream) return EOF;
  return printf("%s", text) < 0 ? EOF : 0;
}

_VELK_END

#endif
