#include "_velk_stream.h"

struct console_sink {
  struct _velk_sink sink;
  FILE* stream;
};

static int write_out(struct _velk_sink* sink) {
  struct console_sink* console = (struct console_sink*)sink;
  int status = _velk_io_write(console->stream, sink->buffer, sink->used);
  sink->used = 0;
  if (status == EOF) sink->failed = 1;
  return status == EOF ? -1 : 0;
}

/* The text goes out to the console in parts of a buffer on the stack, so a
 * long text needs no block of the heap of its length. */
int vfprintf(FILE* stream, const char* format, __gnuc_va_list args) {
  char buffer[1024];
  struct console_sink console;
  __gnuc_va_list copy;
  int length;
  if (stream == NULL || stream->kind != _VELK_CONSOLE) {
    (void)_velk_io_write(stream, "", 0); /* the failure, as for any write */
    return -1;
  }
  console.sink.buffer = buffer;
  console.sink.capacity = sizeof buffer;
  console.sink.used = 0;
  console.sink.total = 0;
  console.sink.flush = write_out;
  console.sink.failed = 0;
  console.stream = stream;
  __builtin_va_copy(copy, args);
  length = _velk_io_format(&console.sink, format, &copy);
  __builtin_va_end(copy);
  if (console.sink.used > 0 && write_out(&console.sink) != 0) return -1;
  return console.sink.failed ? -1 : length;
}
