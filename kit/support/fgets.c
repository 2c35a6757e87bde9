#include "_velk_stream.h"

/* Copies bytes up to and with the first line feed among `length`: the
 * bytes copied; *found tells whether a line feed ended them. A word at a
 * time while a whole word remains: in x = w ^ 0x0a0a..., the lowest byte
 * flagged by (x - 0x0101...) & ~x & 0x8080... is the first line feed (a
 * borrow can flag bytes above it, never below), and the word's bytes are
 * in memory order from its low end. The word is stored whole; its bytes
 * past the line feed lie inside the room given and are never counted. */
static size_t copy_line(char* to, const unsigned char* from, size_t length, int* found) {
  typedef unsigned long word;
  const word ones = (word)-1 / 0xff, feeds = ones * '\n', highs = ones * 0x80;
  size_t done = 0;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  while (length - done >= sizeof(word)) {
    word w, x, flags;
    __builtin_memcpy(&w, from + done, sizeof w);
    x = w ^ feeds;
    flags = (x - ones) & ~x & highs;
    __builtin_memcpy(to + done, &w, sizeof w);
    if (flags) {
      *found = 1;
      return done + (size_t)__builtin_ctzl(flags) / 8 + 1;
    }
    done += sizeof w;
  }
#endif
  while (done < length) {
    unsigned char c = from[done];
    to[done++] = (char)c;
    if (c == '\n') {
      *found = 1;
      return done;
    }
  }
  *found = 0;
  return done;
}

/* A line, with its line feed, as ISO C's fgets reads it, out of the
 * stream's buffer. */
char* fgets(char* buffer, int n, FILE* stream) {
  size_t room, got = 0;
  if (n <= 0) return NULL;
  room = (size_t)n - 1;
  if (stream->kind == _VELK_CONSOLE) {
    errno = EBADF;
    stream->failed = 1;
    return NULL;
  }
  if (stream->pushed != EOF && room > 0) {
    buffer[got++] = (char)stream->pushed;
    stream->pushed = EOF;
    if (buffer[0] == '\n') room = got;
  }
  while (got < room) {
    size_t part = stream->tail - stream->head;
    int found;
    if (part == 0) {
      part = _velk_io_refill(stream);
      if (part == 0) {
        stream->at_end = 1;
        break;
      }
    }
    if (part > room - got) part = room - got;
    part = copy_line(buffer + got, stream->buffer + stream->head, part, &found);
    stream->head += part;
    stream->position += part;
    got += part;
    if (found) break;
  }
  if (got == 0 && room > 0) return NULL;
  buffer[got] = 0;
  return buffer;
}
