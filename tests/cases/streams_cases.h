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
  struct velk_case_text lines[5];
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
    {"n 2 takes one byte a call", "lines-crlf.txt", 2, 5,
     {VELK_CASE_TEXT("a"), VELK_CASE_TEXT("b"), VELK_CASE_TEXT(""), VELK_CASE_TEXT("c"), VELK_CASE_TEXT("d")}},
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

/* One fscanf call over a fixture with two int targets, each set to
 * VELK_SCAN_UNTOUCHED first: the result (a negative row: any negative
 * result), the targets after the call and the next byte fgetc gives. The
 * longer fixtures reach past the first stretch of data the module copies. */
#define VELK_SCAN_UNTOUCHED (-77)

struct velk_scan_case {
  const char* name;
  const char* fixture;
  const char* format;
  int result;
  int values[2];
  int next;
};

static const struct velk_scan_case velk_scan_cases[] = {
    {"%n alone counts nothing", "scan.txt", "%n", 0, {0, VELK_SCAN_UNTOUCHED}, '1'},
    {"%n counts the characters before it", "scan.txt", "%d%n", 1, {12, 2}, ' '},
    {"%n counts a suppressed item too", "scan.txt", "%*d%d%n", 1, {34, 5}, -1},
    {"an input failure after a suppressed item is negative", "scan-five.txt", "%*d%d", -1,
     {VELK_SCAN_UNTOUCHED, VELK_SCAN_UNTOUCHED}, -1},
    {"a width bounds a number after a window of blanks", "scan-blanks.txt", "%5d", 1, {12345, VELK_SCAN_UNTOUCHED},
     '6'},
    {"a width bounds a number after blanks, then the next number", "scan-blanks.txt", "%5d%d", 2, {12345, 6}, '\n'},
    {"a word longer than the first window is taken whole", "scan-long-word.txt", "%*s%n", 0,
     {100, VELK_SCAN_UNTOUCHED}, ' '},
};

/* fscanf "%d%<size>n" over "12 34" (scan.txt): the count 2 fills exactly
 * the bytes of its type and no byte after them. */
struct velk_scan_count_case {
  const char* format;
  const char* size;
  int bytes;
};

static const struct velk_scan_count_case velk_scan_count_cases[] = {
    {"%d%hhn", "hh", (int)sizeof(char)}, {"%d%hn", "h", (int)sizeof(short)},       {"%d%n", "", (int)sizeof(int)},
    {"%d%ln", "l", (int)sizeof(long)},   {"%d%lln", "ll", (int)sizeof(long long)}, {"%d%jn", "j", 8},
    {"%d%zn", "z", (int)sizeof(size_t)}, {"%d%tn", "t", (int)sizeof(char*)}, /* ptrdiff_t: as wide as a pointer */
};

#endif
