/* Rows of the stream reads, read by the conformance suite and by
 * velkshim-check alike. The data are the files of check/fixtures/, which
 * ship with the check; the suite opens the same files. */
#ifndef VELK_CASES_STREAMS_H
#define VELK_CASES_STREAMS_H

#include <limits.h>

/* A text with its length, so that zero bytes can be part of it. */
struct velk_case_text {
  const char* bytes;
  int length;
};
#define VELK_CASE_TEXT(literal) {literal, (int)sizeof(literal) - 1}

/* fgets(buffer, n, stream) over the whole file: the text of each call up to
 * the end, after which feof is 1 and a further call gives an empty text. */
struct velk_lines_case {
  const char* name;
  const char* fixture;
  int n;
  int count;
  struct velk_case_text lines[4];
};

static const struct velk_lines_case velk_lines_cases[] = {
    {"carriage return before the line feed is dropped", "lines-crlf.txt", 10, 2,
     {VELK_CASE_TEXT("ab"), VELK_CASE_TEXT("cd")}},
    {"a line longer than the buffer comes in pieces", "lines-long.txt", 4, 3,
     {VELK_CASE_TEXT("abc"), VELK_CASE_TEXT("def"), VELK_CASE_TEXT("")}},
    {"carriage return at the buffer boundary", "lines-cr-boundary.txt", 4, 3,
     {VELK_CASE_TEXT("abc"), VELK_CASE_TEXT(""), VELK_CASE_TEXT("def")}},
    {"carriage returns anywhere are dropped", "lines-cr-anywhere.txt", 10, 2,
     {VELK_CASE_TEXT("ab"), VELK_CASE_TEXT("c")}},
    {"zero bytes are stored", "lines-zero.txt", 10, 2, {VELK_CASE_TEXT("a\0b"), VELK_CASE_TEXT("\0")}},
    {"empty lines", "lines-empty.txt", 5, 2, {VELK_CASE_TEXT(""), VELK_CASE_TEXT("")}},
    {"a line that fills the buffer", "lines-fill.txt", 4, 3,
     {VELK_CASE_TEXT("abc"), VELK_CASE_TEXT(""), VELK_CASE_TEXT("d")}},
};

/* fseek over the 20 bytes of VELK_SEEK_FIXTURE, from `start` (set first with
 * SEEK_SET) by `offset` from `whence`: the result and the position it
 * leaves, 20 being the end. */
#define VELK_SEEK_FIXTURE "alphabet20.txt"
#define VELK_SEEK_DATA "abcdefghijklmnopqrst"

struct velk_seek_case {
  long start;
  long offset;
  int whence;
  int result;
  int position;
};

static const struct velk_seek_case velk_seek_cases[] = {
    {0, 3, 0, 0, 3},           {0, -5, 0, 0, 0},         {0, 100, 2, 0, 20},       {0, -1, 2, 0, 19},
    {0, -20, 2, 0, 0},         {10, -20, 1, 0, 0},       {10, 5, 1, 0, 15},        {10, 0, 1, 0, 10},
    {10, 7, 3, 1, 10},         {10, 7, -1, 1, 10},       {0, LONG_MAX, 0, 0, 20},  {0, LONG_MIN, 0, 0, 0},
    {10, LONG_MAX, 1, 0, 20},  {10, LONG_MIN, 1, 0, 0},  {0, LONG_MAX, 2, 0, 20},  {0, LONG_MIN, 2, 0, 0},
};

/* fscanf over a fixture where the scan rejects an item it has begun: the
 * result, and the next byte fgetc gives, the module standing before the
 * rejected item. The arguments are two 64-byte buffers, aligned for any
 * item, that a failing conversion leaves untouched. */
struct velk_scan_stop_case {
  const char* name;
  const char* fixture;
  const char* format;
  int result;
  int next;
};

static const struct velk_scan_stop_case velk_scan_stop_cases[] = {
    {"a lone minus is no number", "scan-minus.txt", "%d", 0, '-'},
    {"a plus after blanks is no number", "scan-plus.txt", "%d", 0, '+'},
    {"a minus and a point are no number", "scan-minus-dot.txt", "%lf", 0, '-'},
    {"a part of inf is no number", "scan-inx.txt", "%lf", 0, 'i'},
    {"a parenthesis is no pointer", "scan-paren.txt", "%p", 0, '('},
    {"a zero byte ends the text the scan sees", "scan-zero.txt", "%63s", 1, 0},
};

#endif
