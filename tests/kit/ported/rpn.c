/* An RPN calculator written for the host's C library, built here unchanged
 * but for the line loop: integers (strtol, its end pointer and ERANGE),
 * + - * / and abs, one result line for each input line, an error named with
 * its token. */
#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static long stack[16];
static int depth;

/* Works on the top of the stack and returns NULL on success, or else the message that evaluate
   prints with the token. */
static const char* apply(const char* token) {
  long a, b;
  if (strcmp(token, "abs") == 0) {
    if (depth < 1) return "stack empty";
    stack[depth - 1] = labs(stack[depth - 1]);
    return NULL;
  }
  if (strlen(token) != 1 || strchr("+-*/", token[0]) == NULL) return "unknown token";
  if (depth < 2) return "stack empty";
  /* The right operand was pushed last and comes off first: "7 2 -" computes 7 - 2 = 5. */
  b = stack[--depth];
  a = stack[--depth];
  if (token[0] == '/' && b == 0) return "division by zero";
  /* Compares against the limit less b, before adding: with b = 1, a = 2147483647 exceeds
     2147483646 and is refused. */
  if (token[0] == '+' && ((b > 0 && a > INT_MAX - b) || (b < 0 && a < INT_MIN - b))) return "overflow";
  stack[depth++] = token[0] == '+' ? a + b : token[0] == '-' ? a - b : token[0] == '*' ? a * b : a / b;
  return NULL;
}

static void evaluate(char* line, int number) {
  char result[64] = "";
  char* token;
  /* A line that ended in an error can leave values behind, so each line starts empty. */
  depth = 0;
  for (token = strtok(line, " \t"); token; token = strtok(NULL, " \t")) {
    char* end;
    const char* error = NULL;
    long value;
    errno = 0;
    value = strtol(token, &end, 10);
    /* Needs a digit read and nothing left over: "-5" is a number, a lone "-" goes to apply, and
       "12x" is a bad number. */
    if (end != token && *end == 0) {
      if (errno == ERANGE || value > INT_MAX || value < INT_MIN) error = "number out of range";
      else if (depth == 16) error = "stack full";
      else stack[depth++] = value;
    } else if (isdigit((unsigned char)token[0])) {
      error = "bad number";
    } else {
      error = apply(token);
    }
    if (error) {
      printf("%d: %s at \"%.16s\"\n", number, error, token);
      return;
    }
  }
  /* Pops as it prints, so the top comes first: "1 2 3" gives " 3 2 1", and a blank line gives just
     its number and colon. */
  while (depth > 0) {
    char item[16];
    snprintf(item, sizeof item, " %ld", stack[--depth]);
    strcat(result, item);
  }
  printf("%d:%s\n", number, result);
}

int main(void) {
  char line[128];
  int number = 0;
  FILE* in = fopen("rpn.txt", "r");
  if (in == NULL) return 1;
  while (!feof(in)) {
    if (fgets(line, sizeof line, in) == NULL) break;
    line[strcspn(line, "\r\n")] = 0;
    evaluate(line, ++number);
  }
  fclose(in);
  return 0;
}
