/* What the system cannot do fails as ISO C lets it fail, with errno saying
 * why; what it can, the standard streams and the console do. */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#define P(call) printf("%s = %ld\n", #call, (long)(call))
#define WHY() printf("  errno: %s\n", strerror(errno))

int main(void) {
  static const char* const modes[] = {"w", "a", "r+", "wb", "a+", "rb+", "x", ""};
  char line[8] = "keep";
  FILE* data;
  unsigned m;
  for (m = 0; m < sizeof modes / sizeof modes[0]; m++) {
    errno = 0;
    printf("fopen(\"kinds.txt\", \"%s\") %s", modes[m], fopen("kinds.txt", modes[m]) ? "stream" : "null");
    WHY();
  }
  errno = 0;
  P(fopen("missing.txt", "r") == NULL);
  WHY();
  errno = 0;
  P(remove("kinds.txt"));
  WHY();
  errno = 0;
  P(rename("kinds.txt", "other.txt"));
  WHY();
  errno = 0;
  P(tmpfile() == NULL);
  WHY();
  errno = 0;
  P(tmpnam(NULL) == NULL);
  WHY();
  errno = 0;
  P(freopen("kinds.txt", "r", stdin) == NULL);
  WHY();
  P(BUFSIZ >= 256 && FILENAME_MAX >= 14 && FOPEN_MAX >= 8 && TMP_MAX >= 25 && L_tmpnam > 0);
  P(setvbuf(stdout, NULL, _IONBF, 0));
  P(setvbuf(stdout, NULL, 99, 0) != 0);
  setbuf(stdout, NULL);

  /* stdin is at its end; a byte given back is read once. */
  P(getchar());
  P(feof(stdin) != 0);
  P(fgets(line, sizeof line, stdin) == NULL);
  P(scanf("%7s", line));
  P(ungetc('x', stdin));
  P(getchar());
  P(getchar());
  P(ungetc('y', stdin));
  P(gets(line) == line);
  printf("[%s]\n", line);
  P(gets(line) == NULL);
  P(ftell(stdin));
  P(fseek(stdin, 0, SEEK_SET));

  /* The console: what was written, and ISO C's results. */
  P(fprintf(stderr, "to stderr %d\n", 1));
  P(fputc(0x141, stderr));
  P(fputs(" fputs\n", stdout) >= 0);
  P(puts("puts") >= 0);
  P(fwrite("a\0b\n", 1, 4, stdout)); /* the zero byte is not written */
  P(putchar('\n'));
  P(fflush(stdout));
  P(fflush(NULL));
  P(ferror(stdout));
  P(ftell(stdout));
  P(getc(stdout));
  P(ferror(stdout) != 0);
  clearerr(stdout);

  /* Writing to a stream opened for reading. */
  data = fopen("kinds.txt", "r");
  errno = 0;
  P(fputc('x', data));
  WHY();
  P(fputs("x", data));
  P(fprintf(data, "%d", 1));
  P(fwrite("x", 1, 1, data));
  P(ferror(data) != 0);
  P(fgets(line, sizeof line, data) == line);
  fclose(data);
  errno = EROFS;
  perror("perror");
  return 0;
}
