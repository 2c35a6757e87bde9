/* Reading a file line by line, as under ISO C anywhere.
 *
 * - fgets keeps the line feed and returns null at the end of the file; a
 *   line longer than the buffer comes in pieces, only the last with its line
 *   feed. The bytes are the file's: a carriage return before the line feed
 *   stays, so strip both.
 * - Files can only be read: writing to the stream fails, as writing to any
 *   stream opened for reading does. */
#include <stdio.h>
#include <string.h>

static void chop_line_end(char* line) {
  char* end = line + strlen(line);
  while (end > line && (end[-1] == '\n' || end[-1] == '\r')) *--end = '\0';
}

int main(void) {
  FILE* file = fopen("lines.txt", "r");
  char line[16];
  int count = 0;
  if (file == NULL) {
    printf("read_lines: cannot open lines.txt\n");
    return 1;
  }
  while (fgets(line, sizeof line, file) != NULL) {
    chop_line_end(line);
    printf("%d: [%s] %d\n", ++count, line, (int)strlen(line));
  }
  printf("lines: %d\n", count);
  printf("writing to the stream: %s\n", fputc('x', file) == EOF ? "refused" : "written");
  fclose(file);
  return 0;
}
