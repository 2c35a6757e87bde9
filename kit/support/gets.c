#include <stdio.h>

/* A line of stdin without its line feed, as C99's gets reads it; null at
 * the end with nothing read. */
char* gets(char* text) {
  char* at = text;
  int c;
  while ((c = getchar()) != EOF && c != '\n') *at++ = (char)c;
  if (c == EOF && at == text) return NULL;
  *at = 0;
  return text;
}
