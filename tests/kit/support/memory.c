/* The support library's memset, memmove and memcmp (the host twin links it
 * too): overlaps both ways, lengths 0 and 1, and the sign of a difference in
 * bytes above 127; and the calls of constants the compiler must not fold
 * where their results here are not ISO C's. */
#include <math.h>
#include <stdio.h>
#include <string.h>

static int failures;

static void expect(int ok, const char* what) {
  if (!ok) {
    printf("FAIL %s\n", what);
    failures++;
  }
}

int main(void) {
  static const struct {
    int to, from, count;
    const char* result;
  } moves[] = {
      {0, 2, 6, "cdefghgh"}, {2, 0, 6, "ababcdef"}, {3, 3, 4, "abcdefgh"},
      {1, 0, 0, "abcdefgh"}, {0, 7, 1, "hbcdefgh"}, {0, 4, 4, "efghefgh"},
  };
  static const struct {
    const char *a, *b;
    int count, sign;
  } compares[] = {
      {"abc", "abd", 3, -1}, {"abd", "abc", 3, 1}, {"abc", "abd", 2, 0},
      {"\x80", "\x7f", 1, 1}, {"\x7f", "\xff", 1, -1}, {"", "x", 0, 0},
  };
  char buffer[9];
  unsigned i;
  for (i = 0; i < sizeof moves / sizeof moves[0]; i++) {
    char* moved;
    memcpy(buffer, "abcdefgh", 9);
    moved = memmove(buffer + moves[i].to, buffer + moves[i].from, (size_t)moves[i].count);
    expect(moved == buffer + moves[i].to && memcmp(buffer, moves[i].result, 9) == 0, moves[i].result);
  }
  for (i = 0; i < sizeof compares / sizeof compares[0]; i++) {
    int difference = memcmp(compares[i].a, compares[i].b, (size_t)compares[i].count);
    int sign = difference > 0 ? 1 : difference < 0 ? -1 : 0;
    expect(sign == compares[i].sign, compares[i].a);
  }
  memcpy(buffer, "abcdefgh", 9);
  expect(memset(buffer + 1, 0x141, 3) == buffer + 1 && memcmp(buffer, "aAAAefgh", 9) == 0, "memset");
  expect(memset(buffer, 'z', (size_t)moves[3].count) == buffer && buffer[0] == 'a', "memset of 0 bytes");
  /* ISO C's strchr finds the terminator, where the compiler folds the call
   * of a constant text and where it cannot. */
  expect(strchr("abc", 0) != NULL && *strchr("abc", 0) == 0 && strchr(buffer, 0) == buffer + strlen(buffer),
         "strchr(s, 0) is the terminator");
  expect(strrchr("abc", 0) != NULL, "strrchr(s, 0) finds the terminator");
  /* <math.h>'s fmod is the exact remainder; (fmod) after #undef is the
   * module's, which rounds through its quotient. */
  expect(fmod(1, 0.1) == 0x1.9999999999996p-4, "fmod(1, 0.1) is the exact remainder");
#undef fmod
  expect(fmod(1, 0.1) == 0, "the module's fmod(1, 0.1) is 0");
  printf("memory functions: %d failures\n", failures);
  return failures != 0;
}
