/* A configuration reader written for the host's C library, built here
 * unchanged but for the line loop: `key = value` lines, # comments, numbers
 * in any C base with their range checked, yes/no switches; then every key in
 * order, and a look-up. */
#include <assert.h>
#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct setting {
  char key[24];
  char value[40];
};

/* Static storage starts zeroed, and the copies in main stop one byte short of each array, so the
   last byte stays zero and ends even a truncated key or value. */
static struct setting settings[32];
static int count;

/* Cuts trailing blanks in the caller's buffer and returns a pointer into it, past the leading
   ones; all-blank text gives an empty string. */
static char* trim(char* text) {
  char* end = text + strlen(text);
  while (isspace((unsigned char)*text)) text++;
  while (end > text && isspace((unsigned char)end[-1])) *--end = 0;
  return text;
}

static int by_key(const void* a, const void* b) {
  return strcmp(((const struct setting*)a)->key, ((const struct setting*)b)->key);
}

static int valid_key(const char* key) {
  if (!*key) return 0;
  for (; *key; key++)
    if (!isalnum((unsigned char)*key) && *key != '_') return 0;
  return 1;
}

static void show(const struct setting* s) {
  char* end;
  long number;
  /* strtol sets errno on a range error but does not clear it on success, so an old ERANGE would
     mislead the test below. */
  errno = 0;
  /* Base 0 follows the prefix: "0x1F" is 31 and "010" is 8, while "12ab" leaves *end nonzero and
     is shown as text. */
  number = strtol(s->value, &end, 0);
  if (end != s->value && *end == 0 && errno == ERANGE)
    printf("%-12s number out of range\n", s->key);
  else if (end != s->value && *end == 0)
    printf("%-12s number %ld\n", s->key, number);
  else if (strcmp(s->value, "yes") == 0 || strcmp(s->value, "no") == 0)
    printf("%-12s switch %s\n", s->key, strcmp(s->value, "yes") == 0 ? "on" : "off");
  else
    printf("%-12s text \"%s\" (%s)\n", s->key, s->value, isupper((unsigned char)s->value[0]) ? "capital" : "lower");
}

int main(void) {
  char line[128];
  int number = 0, i;
  struct setting probe, *found;
  FILE* in = fopen("settings.conf", "r");
  if (in == NULL) return 1;
  while (!feof(in)) {
    char *text, *equals;
    if (fgets(line, sizeof line, in) == NULL) break;
    number++;
    line[strcspn(line, "\r\n")] = 0;
    text = trim(line);
    if (*text == 0 || *text == '#') continue;
    /* The first '=' splits the line, so "a = b=c" gives key "a" and value "b=c". */
    equals = strchr(text, '=');
    if (equals == NULL) continue;
    *equals = 0;
    assert(count < 32);
    strncpy(settings[count].key, trim(text), sizeof settings[count].key - 1);
    strncpy(settings[count].value, trim(equals + 1), sizeof settings[count].value - 1);
    if (!valid_key(settings[count].key)) {
      printf("line %d: bad key \"%s\"\n", number, settings[count].key);
      continue;
    }
    /* Advances only for a valid key, so the next entry overwrites a rejected one. */
    count++;
  }
  fclose(in);
  /* bsearch below needs this order, made by the same comparison; by_key reads only the key, so
     probe.value can stay unset. */
  qsort(settings, (size_t)count, sizeof settings[0], by_key);
  for (i = 0; i < count; i++) show(&settings[i]);
  strcpy(probe.key, "port");
  found = bsearch(&probe, settings, (size_t)count, sizeof settings[0], by_key);
  printf("port is %ld\n", found ? strtol(found->value, NULL, 0) : -1L);
  return 0;
}
