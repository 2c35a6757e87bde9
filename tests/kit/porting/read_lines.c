/* Reading a file line by line, the same here and under ISO C.
 *
 * - Here fgets never returns null and feof turns true as soon as the last byte
 *   is read; under ISO C feof turns true only after a read has failed. Test
 *   feof first and still leave the loop when fgets returns null.
 * - Here fgets drops the line feed and every carriage return; ISO C keeps the
 *   line feed. Strip line ends yourself.
 * - strchr(text, 0) is null here: find the end of a text with strlen.
 * - Streams are read-only, and the stream refers to the mode text until
 *   fclose: pass a string literal. */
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
  while (!feof(file)) {
    if (fgets(line, sizeof line, file) == NULL) break;
    chop_line_end(line);
    printf("%d: [%s] %d\n", ++count, line, (int)strlen(line));
  }
  printf("lines: %d\n", count);
  printf("writing to the stream: %s\n", fputc('x', file) == EOF ? "refused" : "written");
  fclose(file);
  return 0;
}
