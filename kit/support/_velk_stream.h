/* What the kit's ISO C streams share; not a header of programs.
 *
 * A stream of ISO C's <stdio.h> is this record, kept by the kit over one of
 * VELKSHIM.DLL's streams. The kit moves the module's stream only through its
 * own calls, so it knows the position at every moment without asking:
 * `position` is where the program stands (it may lie past the end of the
 * file, where the module's stream waits at the end). The bytes from there
 * on are first taken from the record's buffer, filled by the module's fread
 * a block at a time: the module's stream stands `tail - head` bytes further
 * on (or at the end). A byte given back by ungetc waits in `pushed`, in
 * front of the position. */
#ifndef _VELK_STREAM_H
#define _VELK_STREAM_H

#include <errno.h>
#include <stdio.h>

/* The module's streams and functions, under names of their own: in this
 * unit fopen and its kin are ISO C's. (Called through the import library's
 * stubs on PE: a renamed declaration cannot name the import itself.) */
typedef struct _velk_module_stream _velk_module_file;
#define _VELK_MODULE(name) __asm__(_VELK_ASM_NAME(name))
_velk_module_file* _velk_module_fopen(const char* path, const char* mode) _VELK_MODULE(fopen);
int _velk_module_fclose(_velk_module_file* stream) _VELK_MODULE(fclose);
int _velk_module_feof(_velk_module_file* stream) _VELK_MODULE(feof);
int _velk_module_fgetc(_velk_module_file* stream) _VELK_MODULE(fgetc);
size_t _velk_module_fread(void* buffer, size_t size, size_t count, _velk_module_file* stream)
    _VELK_MODULE(fread);
int _velk_module_fseek(_velk_module_file* stream, long offset, int whence) _VELK_MODULE(fseek);
/* VELKLIBC.DLL's scanner: in this unit vsscanf is ISO C's, the kit's. */
int _velk_system_vsscanf(const char* text, const char* format, __gnuc_va_list args)
    _VELK_MODULE(vsscanf);
#undef _VELK_MODULE

enum _velk_stream_kind {
  _VELK_FILE,        /* a file opened for reading */
  _VELK_CONSOLE,     /* stdout, stderr: written to the console, never read */
  _VELK_EMPTY_INPUT, /* stdin: read, always at its end */
};

#define _VELK_BUFFER_SIZE 8192

struct velkshim_stream {
  _velk_module_file* module;   /* null for the console and stdin */
  unsigned char* buffer;       /* _VELK_BUFFER_SIZE bytes; null but for files */
  size_t head, tail;           /* the buffered bytes not yet read */
  unsigned long long position; /* where the program stands; past `pushed` */
  unsigned long long size;     /* the file's size, once size_known */
  int pushed;                  /* the byte ungetc gave back, or EOF */
  unsigned char kind, at_end, failed, size_known;
  char path[]; /* the module keeps the path it opened: the kit's copy */
};

/* The file's size, found once from the module's clamping seek and feof;
 * the module's stream is left where it was. */
unsigned long long _velk_io_size(FILE* stream);

/* Moves the module's stream to `target`, which may lie past the end. */
void _velk_io_seek(FILE* stream, unsigned long long target);

/* Empties the buffer, the module's stream brought back to the position. */
void _velk_io_drop(FILE* stream);

/* Fills the empty buffer from the module's stream: the bytes it now holds,
 * 0 at the end (and for any stream but a file). */
size_t _velk_io_refill(FILE* stream);

/* Writes `length` bytes to the console (zero bytes are not written): 0, or
 * EOF when the system reports a failed write. */
int _velk_io_console_write(const char* text, size_t length);

/* Writes to a stream: the console's, or a failure (EOF, errno EBADF, the
 * stream's error set) for any stream that cannot be written. */
int _velk_io_write(FILE* stream, const char* text, size_t length);

/* The formatter behind the printf family. Text goes into `buffer` (at most
 * `capacity` bytes); when it is full, `flush` is called to empty it, or,
 * without one, the rest is only counted. */
struct _velk_sink {
  char* buffer;
  size_t capacity, used;
  unsigned long long total;
  int (*flush)(struct _velk_sink* sink);
  int failed;
};
/* The length of the whole text, or -1 (errno EOVERFLOW, EILSEQ or ENOMEM). */
int _velk_io_format(struct _velk_sink* sink, const char* format, __gnuc_va_list* args);

/* The scanner behind the scanf family, over a text or a stream (`text` or
 * `stream` is null). */
int _velk_io_scan(const char* text, FILE* stream, const char* format, __gnuc_va_list* args);

#endif
