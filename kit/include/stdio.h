/* Streams and console output of the system.
 *
 * A file is read whole into memory when it is opened; nothing can be
 * written to a file, and the console is the only place output goes.
 *
 * A unit that includes only the standard headers gets ISO C's <stdio.h>:
 * the kit's streams keep their own position over VELKSHIM.DLL's, fgets keeps
 * the line feed and returns null at the end, ftell, ungetc and the rest are
 * there, snprintf truncates, and what the system cannot do fails as ISO C
 * lets it fail (fopen for writing gives null and errno). A unit that
 * includes velkshim.h first gets the module's own functions, as its
 * reference describes them; a stream of one kind is never handed to the
 * other. See docs/porting.md. */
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

#define BUFSIZ 8192
#define FILENAME_MAX 260
#define FOPEN_MAX 20
#define L_tmpnam 20
#define TMP_MAX 25
#define _IOFBF 0
#define _IOLBF 1
#define _IONBF 2

_VELK_BEGIN

/* VELKAPI.DLL */
_VELK_IMPORT int printf(const char* format, ...) _VELK_PRINTF(1, 2);

/* VELKLIBC.DLL */
_VELK_IMPORT int vsprintf(char* buffer, const char* format, __gnuc_va_list args) _VELK_PRINTF(2, 0);

/* The kit's support library, linked into the program itself, for units of
 * both kinds: snprintf truncates and returns the whole text's length, the
 * scanners read %a as a floating conversion. */
int snprintf(char* buffer, size_t size, const char* format, ...) _VELK_PRINTF(3, 4);
int sprintf(char* buffer, const char* format, ...) _VELK_PRINTF(2, 3);
int sscanf(const char* text, const char* format, ...) _VELK_SCANF(2, 3);
int vprintf(const char* format, __gnuc_va_list args) _VELK_PRINTF(1, 0);
int puts(const char* text);
void perror(const char* prefix);

#ifdef VELKSHIM_H

/* The module's own streams: stdout and stderr are the null stream, the
 * console. */
#define stdout ((FILE*)0)
#define stderr ((FILE*)0)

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

/* VELKLIBC.DLL */
_VELK_IMPORT int vsscanf(const char* text, const char* format, __gnuc_va_list args) _VELK_SCANF(2, 0);

/* Output calls made of the ones above. Writing to a stream from fopen fails
 * as it does for any stream opened for reading: nothing is written and the
 * result is EOF (negative for fprintf). */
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

#else /* ISO C's <stdio.h> */

/* velkshim.h, included after this header, would declare the module's
 * functions over ISO C's: it refuses. */
#define _VELK_ISO_STDIO 1

/* A position of a stream, as fgetpos stores it. */
typedef struct {
  unsigned long long _velk_position;
} fpos_t;

/* stdin is a stream at its end (the system has no console input); stdout
 * and stderr write to the console. */
extern FILE* const _velk_iso_streams[3];
#define stdin (_velk_iso_streams[0])
#define stdout (_velk_iso_streams[1])
#define stderr (_velk_iso_streams[2])

/* ISO C's functions under the names of the module's: the kit's own, each a
 * layer over the module's function of the same name. */
#define _VELK_ISO(name) __asm__(_VELK_ASM_NAME(_velk_iso_##name))
FILE* fopen(const char* path, const char* mode) _VELK_ISO(fopen);
int fclose(FILE* stream) _VELK_ISO(fclose);
int feof(FILE* stream) _VELK_ISO(feof);
int ferror(FILE* stream) _VELK_ISO(ferror);
int fflush(FILE* stream) _VELK_ISO(fflush);
int fgetc(FILE* stream) _VELK_ISO(fgetc);
char* fgets(char* buffer, int n, FILE* stream) _VELK_ISO(fgets);
size_t fread(void* buffer, size_t size, size_t count, FILE* stream) _VELK_ISO(fread);
int fscanf(FILE* stream, const char* format, ...) _VELK_ISO(fscanf) _VELK_SCANF(2, 3);
int fseek(FILE* stream, long offset, int whence) _VELK_ISO(fseek);
int putc(int c, FILE* stream) _VELK_ISO(putc);
int putchar(int c) _VELK_ISO(putchar);
int vfprintf(FILE* stream, const char* format, __gnuc_va_list args) _VELK_ISO(vfprintf) _VELK_PRINTF(2, 0);
int vsnprintf(char* buffer, size_t size, const char* format, __gnuc_va_list args) _VELK_ISO(vsnprintf)
    _VELK_PRINTF(3, 0);
int vsscanf(const char* text, const char* format, __gnuc_va_list args) _VELK_ISO(vsscanf) _VELK_SCANF(2, 0);
#undef _VELK_ISO

/* The rest of ISO C's <stdio.h>, from the kit alone. */
int getc(FILE* stream);
int getchar(void);
int ungetc(int c, FILE* stream);
long ftell(FILE* stream);
void rewind(FILE* stream);
int fgetpos(FILE* stream, fpos_t* position);
int fsetpos(FILE* stream, const fpos_t* position);
void clearerr(FILE* stream);
int fputc(int c, FILE* stream);
int fputs(const char* text, FILE* stream);
size_t fwrite(const void* buffer, size_t size, size_t count, FILE* stream);
int fprintf(FILE* stream, const char* format, ...) _VELK_PRINTF(2, 3);
int scanf(const char* format, ...) _VELK_SCANF(1, 2);
int vscanf(const char* format, __gnuc_va_list args) _VELK_SCANF(1, 0);
int vfscanf(FILE* stream, const char* format, __gnuc_va_list args) _VELK_SCANF(2, 0);
int setvbuf(FILE* stream, char* buffer, int mode, size_t size);
void setbuf(FILE* stream, char* buffer);
#if !defined(__STDC_VERSION__) || __STDC_VERSION__ < 201112L
/* C99's; stdin being at its end, it never writes more than a byte given
 * back with ungetc and a zero. */
char* gets(char* text);
#endif

/* The system cannot write files: these fail, errno saying why. */
FILE* freopen(const char* path, const char* mode, FILE* stream);
int remove(const char* path);
int rename(const char* from, const char* to);
FILE* tmpfile(void);
char* tmpnam(char* name);

#endif

_VELK_END

#endif
