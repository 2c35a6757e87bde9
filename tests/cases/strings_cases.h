/* Rows of the string helpers, read by the conformance suite and by
 * velkshim-check alike. */
#ifndef VELK_CASES_STRINGS_H
#define VELK_CASES_STRINGS_H

#define VELK_CASE_HIGH_TEXT "a\xE9z\xE9"

struct velk_strchr_case {
  const char* name;
  const char* text;
  int c;
  int offset; /* -1: not found */
};

static const struct velk_strchr_case velk_strchr_cases[] = {
    {"middle", "abc", 'b', 1},
    {"first", "abc", 'a', 0},
    {"first_of_two", "abab", 'b', 1},
    {"absent", "abc", 'x', -1},
    {"terminator", "abc", 0, -1},
    {"empty_text", "", 'a', -1},
    {"high_as_unsigned", VELK_CASE_HIGH_TEXT, 0xE9, 1},
    {"high_as_promoted_char", VELK_CASE_HIGH_TEXT, (char)0xE9, 1},
    {"only_low_byte_counts", VELK_CASE_HIGH_TEXT, 0x1E9, 1},
    {"terminator_in_high_bits", "abc", 0x100, -1},
};

/* strncat into a buffer of 16 bytes; nothing after the result's zero may
 * change. */
struct velk_strncat_case {
  const char* name;
  const char* destination;
  const char* source;
  __SIZE_TYPE__ n;
  const char* result;
};

static const struct velk_strncat_case velk_strncat_cases[] = {
    {"shorter_n", "ab", "cd", 1, "abc"},
    {"longer_n", "ab", "cd", 10, "abcd"},
    {"exact_n", "ab", "cd", 2, "abcd"},
    {"zero_n", "ab", "cd", 0, "ab"},
    {"empty_destination", "", "cd", 5, "cd"},
    {"empty_source", "ab", "", 5, "ab"},
    {"unbounded_n", "ab", "cd", (__SIZE_TYPE__)-1, "abcd"},
};

#endif
