#include "_velk_stream.h"

/* The first line feed among `length` bytes, word by word: a zero byte of
 * x ^ 0x0a0a... marks it. */
static const char* find_line_feed(const char* at, size_t length) {
  typedef unsigned long word;
  const word ones = (word)-1 / 0xff, feeds = ones * '\n', highs = ones * 0x80;
  while (length >= sizeof(word)) {
    word w;
    __builtin_memcpy(&w, at, sizeof w);
    w ^= feeds;
    if ((w - ones) & ~w & highs) break;
    at += sizeof w;
    length -= sizeof w;
  }
  for (; length; length--, at++)
    if (*at == '\n') return at;
  return NULL;
}

/* A line, with its line feed, as ISO C's fgets reads it: the module copies
 * a part of the stream, and what follows the line feed goes back with one
 * seek. The first part asked for is a little longer than the stream's last
 * line, so most lines take one copy. */
char* fgets(char* buffer, int n, FILE* stream) {
  size_t room, got = 0;
  unsigned ask;
  if (n <= 0) return NULL;
  room = (size_t)n - 1;
  if (stream->pushed != EOF && room > 0) {
    buffer[got++] = (char)stream->pushed;
    stream->pushed = EOF;
    if (buffer[0] == '\n') room = got;
  }
  if (stream->kind != _VELK_FILE) {
    if (stream->kind == _VELK_CONSOLE) {
      errno = EBADF;
      stream->failed = 1;
      return NULL;
    }
    if (got < room) stream->at_end = 1;
  }
  ask = stream->read_ahead ? stream->read_ahead : 128;
  while (got < room && stream->kind == _VELK_FILE) {
    size_t part = room - got < ask ? room - got : ask;
    size_t read = _velk_module_fread(buffer + got, 1, part, stream->module);
    const char* feed = find_line_feed(buffer + got, read);
    if (feed) {
      size_t line = (size_t)(feed - (buffer + got)) + 1;
      if (line < read) _velk_module_fseek(stream->module, -(long)(read - line), SEEK_CUR);
      stream->position += line;
      got += line;
      break;
    }
    stream->position += read;
    got += read;
    if (read < part) {
      stream->at_end = 1;
      break;
    }
    if (ask < 0x10000) ask *= 2;
  }
  if (got == 0 && room > 0) return NULL;
  if (got > 0 && stream->kind == _VELK_FILE) {
    size_t next = got + got / 2 + 16;
    stream->read_ahead = next < 0x10000 ? (unsigned)next : 0x10000;
  }
  buffer[got] = 0;
  return buffer;
}
