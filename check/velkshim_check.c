/* velkshim-check: checks the VELKSHIM.DLL that this program loads against
 * the behaviour its reference documents, family by family, and reports in
 * TAP: one line per case, a plan, a summary line, and an exit status that
 * counts the failed cases (at most 100; 101 when none failed but cases were
 * skipped for a missing fixture).
 *
 * The program writes its report through the system's printf and vsprintf,
 * never through the module's own console functions, so that a faulty
 * module cannot garble the report of its own faults.
 *
 * A call that ends the process (a vsnprintf that does not fit, longjmp, an
 * end without exit hook) is checked by a run of its own: the run's case is
 * named by the first line of the file velkshim-check.case in the folder the
 * program runs in. Without that file every case that returns is run. The
 * stream cases read the files of the folder fixtures/ in the same folder. */
/* The module's own functions, not ISO C's of the kit's standard headers. */
#include <velkshim.h>

#include <limits.h>
#include <math.h>
#include <setjmp.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
/* The module's own fmod is the one checked, not <math.h>'s exact remainder. */
#undef fmod

#include "numbers_cases.h"
#include "random_cases.h"
#include "streams_cases.h"
#include "strings_cases.h"

#ifndef VELKSHIM_CHECK_VERSION
/* Used where the build defines no version. main pastes it into a printf format, so it must be a
   string literal, and a percent sign in it would start a conversion. */
#define VELKSHIM_CHECK_VERSION "unknown"
#endif
/* A relative name, so it is looked up in the folder the program runs in; it is also pasted into
   the message for an unknown case. */
#define CASE_FILE "velkshim-check.case"
#define FIXTURES "fixtures/"
/* Keeps a failure count within 1 to 100, so that it cannot be mistaken for STATUS_INCOMPLETE. */
#define FAILED_CAP 100
#define STATUS_INCOMPLETE 101
/* Works on true arrays, not on pointers. The cast to int lets the result be compared with the
   signed loop indexes. */
#define COUNT(array) ((int)(sizeof(array) / sizeof((array)[0])))

/* --- the report ---------------------------------------------------------- */

static int cases_run, cases_failed, cases_skipped;
/* Cleared by begin, set by the first failing expect and read by end; it is what makes a case fail. */
static int case_bad;
/* The formatter sets no bound, so a name and its zero must fit in these 200 bytes, and a detail in
   the 400 bytes below. */
static char case_name[200];
static char case_detail[400];

/* Uses the unbounded vsprintf because vsnprintf is itself one of the functions under test. */
static void format_into(char* out, const char* format, va_list args) { vsprintf(out, format, args); }

/* Starts a case; its name is formatted as printf does. */
static void begin(const char* format, ...) {
  /* The name is formatted at once, so arguments that point into rotating buffers, such as those of
     quoted and hex64, may be reused as soon as begin returns. */
  va_list args;
  va_start(args, format);
  format_into(case_name, format, args);
  va_end(args);
  /* Without this reset, a failure of the previous case would carry over into the new one. */
  case_bad = 0;
  case_detail[0] = 0;
}

/* A condition of the current case; the first that fails gives the detail. */
static int expect(int ok, const char* format, ...) {
  va_list args;
  /* Returns the condition itself even after an earlier failure, so a loop can break on the result.
     The arguments are evaluated by the caller even when the condition holds, so they must be valid
     in the passing case too. */
  if (ok || case_bad) return ok;
  case_bad = 1;
  va_start(args, format);
  format_into(case_detail, format, args);
  va_end(args);
  return 0;
}

/* Closes the case that begin opened. A case must reach either end or skip, and just one of them,
   because both advance the number that the report and the final plan use. */
static void end(void) {
  ++cases_run;
  if (case_bad) {
    ++cases_failed;
    printf("not ok %d - %s: %s\n", cases_run, case_name, case_detail);
  } else {
    printf("ok %d - %s\n", cases_run, case_name);
  }
}

/* Takes the place of end for a case that cannot be run, so the caller must not call end
   afterwards. TAP writes a skipped case as ok with a SKIP directive; counting it as run as well
   lets main subtract it from the passed cases. */
static void skip(const char* reason) {
  ++cases_run;
  ++cases_skipped;
  printf("ok %d - %s # SKIP %s\n", cases_run, case_name, reason);
}

/* Bytes as a C literal, at most 40 of them, for details. */
static const char* quoted(const char* bytes, int length) {
  /* Four texts used in turn, so up to four results can stand in one argument list; a fifth call
     overwrites the oldest. The longest result is 40 bytes of 4 characters, three dots, two quotes
     and the zero: 166 of the 200. */
  static char texts[4][200];
  static int turn;
  static const char hex[] = "0123456789abcdef";
  char* out = texts[turn = (turn + 1) % 4];
  char* at = out;
  int i;
  *at++ = '"';
  /* The length decides where to stop, not a zero byte, so terminators and guard bytes behind a
     text can be shown too. */
  for (i = 0; i < length && i < 40; ++i) {
    /* Goes through unsigned char, so that a byte such as 0xE9 is not negative and gives the hex
       digits e and 9. */
    unsigned char c = (unsigned char)bytes[i];
    /* These bytes get a two-character escape. A raw line break would split the TAP line, and a raw
       zero would end the text early. */
    if (c == '\n' || c == '\r' || c == 0 || c == '"' || c == '\\') {
      *at++ = '\\';
      *at++ = c == '\n' ? 'n' : c == '\r' ? 'r' : c == 0 ? '0' : (char)c;
    } else if (c < 32 || c > 126 || c == '#') { /* '#' would open a directive in a TAP line */
      *at++ = '\\';
      *at++ = 'x';
      *at++ = hex[c >> 4];
      *at++ = hex[c & 15];
    } else {
      *at++ = (char)c;
    }
  }
  /* Bytes are left over here only when the loop stopped at its limit of 40. */
  if (i < length) *at++ = '.', *at++ = '.', *at++ = '.';
  *at++ = '"';
  *at = 0;
  return out;
}

/* A null pointer shows as the bare word null, which differs from the quoted text "null" and from
   an empty pair of quotes. */
static const char* quoted_text(const char* text) { return text ? quoted(text, (int)strlen(text)) : "null"; }

/* A 64-bit pattern in hex, whatever the system formatter knows of long long. */
static const char* hex64(unsigned long long bits) {
  /* Three texts in turn, because the fabs and the NaN checks show three patterns in one message.
     Each holds 0x, 16 digits and a zero, 19 bytes in all. */
  static char texts[3][19];
  static int turn;
  static const char hex[] = "0123456789ABCDEF";
  char* out = texts[turn = (turn + 1) % 3];
  int i;
  out[0] = '0';
  out[1] = 'x';
  /* Takes four bits at a time from the top: i 0 shifts by 60, i 15 by 0. Leading zeros stay, so
     1.0 shows as 0x3FF0000000000000. */
  for (i = 0; i < 16; ++i) out[2 + i] = hex[(bits >> (60 - 4 * i)) & 15];
  out[18] = 0;
  return out;
}

/* Test values are kept as bit patterns so that negative zero, subnormals and NaN reach the
   functions exactly as the tables hold them. */
static double from_bits(unsigned long long bits) {
  union {
    unsigned long long bits;
    double value;
  } u;
  u.bits = bits;
  return u.value;
}

/* Results are compared as bits because == takes 0.0 and -0.0 for equal and finds a NaN unequal to
   itself. */
static unsigned long long to_bits(double value) {
  union {
    double value;
    unsigned long long bits;
  } u;
  u.value = value;
  return u.bits;
}

/* Does not stop at a zero byte. To check that a text also ends in the right place, the length has
   to include its zero. */
static int same_bytes(const char* a, const char* b, int length) { return memcmp(a, b, (size_t)length) == 0; }

/* --- fixtures ------------------------------------------------------------ */

static char fixture_path[128];

static const char* fixture(const char* name) {
  /* The path is built in one shared buffer, so a result is valid until the next call. The folder
     name takes 9 bytes and the zero one, which leaves 118 for the name. */
  strcpy(fixture_path, FIXTURES);
  strcpy(fixture_path + strlen(FIXTURES), name);
  return fixture_path;
}

/* Opens a fixture for the current case, or skips the case when it is not
 * there. A module whose fopen fails on every file shows as fixtures missing
 * and the run's status as incomplete, never as passed. */
static FILE* open_fixture(const char* name) {
  /* The 16 extra bytes hold "fixture " and " missing", 8 each; the zero is already counted in the
     path's size. */
  static char reason[sizeof fixture_path + 16];
  FILE* stream = fopen(fixture(name), "r");
  if (stream == NULL) {
    strcpy(reason, "fixture ");
    strcpy(reason + strlen(reason), fixture_path);
    strcpy(reason + strlen(reason), " missing");
    /* The case is reported here, so on a null result the caller goes on without calling end. */
    skip(reason);
  }
  return stream;
}

/* --- streams ------------------------------------------------------------- */

static void check_open_and_byte_reads(void) {
  /* What decides is a first letter r in lower case, whatever follows it: "rw" opens while "wr",
     "R" and the empty mode are refused. */
  static const struct {
    const char* mode;
    int opens;
  } modes[] = {{"r", 1}, {"rb", 1}, {"rw", 1}, {"r+", 1}, {"w", 0}, {"a", 0}, {"wr", 0}, {"R", 0}, {"", 0}};
  FILE* stream;
  int i;

  for (i = 0; i < COUNT(modes); ++i) {
    begin("fopen with mode %s %s", quoted_text(modes[i].mode), modes[i].opens ? "opens for reading" : "is refused");
    stream = fopen(fixture("digits10.txt"), modes[i].mode);
    /* For a mode that should open, null looks the same as a missing file, so the case is skipped
       instead of failed. */
    if (modes[i].opens && stream == NULL) {
      skip("fixture " FIXTURES "digits10.txt missing");
      continue;
    }
    /* The comparison gives 0 or 1, so the opens column must hold exactly 0 or 1. */
    expect((stream != NULL) == modes[i].opens, "fopen returned %s", stream ? "a stream" : "null");
    if (stream) {
      int c = fgetc(stream);
      /* A refused mode that opened has already failed above; its first byte is not judged, but the
         stream is still closed. */
      expect(!modes[i].opens || c == '0', "first fgetc expected '0' got %d", c);
      expect(fclose(stream) == 0, "fclose did not return 0");
    }
    end();
  }

  begin("fopen refuses a missing file, a null path and a null mode");
  expect(fopen(fixture("no-such-file.txt"), "r") == NULL, "a missing file opened");
  expect(fopen(NULL, "r") == NULL, "a null path opened");
  expect(fopen(fixture("digits10.txt"), NULL) == NULL, "a null mode opened");
  end();

  begin("an empty file is at its end at once");
  if ((stream = open_fixture("empty.txt")) != NULL) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    int value = 7, result;
    /* The end is visible before any read is tried, unlike ISO C, where feof turns true only after
       a read has failed. */
    expect(feof(stream) == 1, "feof after fopen expected 1 got %d", feof(stream));
    expect(fgetc(stream) == EOF, "fgetc expected EOF");
    /* At the end fgets still returns the buffer, with an empty text, and not null. A reading loop
       therefore has to ask feof for the end. */
    expect(fgets(buffer, 4, stream) == buffer && buffer[0] == 0, "fgets expected the buffer with an empty text");
    expect(fread(buffer, 1, 4, stream) == 0, "fread expected 0");
    /* value starts at 7, so a store by a failed scan would show. */
    result = fscanf(stream, "%d", &value);
    expect(result < 0 && value == 7, "fscanf %%d expected a negative result got %d", result);
    fclose(stream);
    end();
  }

  begin("a byte of 255 reads as 255 and the end shows right after it");
  if ((stream = open_fixture("byte255.bin")) != NULL) {
    /* The three initialisers run in this order, which puts the one read between the two feof
       calls. */
    int before = feof(stream), c = fgetc(stream), after = feof(stream);
    expect(before == 0, "feof before the read expected 0 got %d", before);
    /* A byte passed on as a signed char would come back as -1 and look like EOF. */
    expect(c == 255, "fgetc expected 255 got %d", c);
    expect(after == 1, "feof after the last byte expected 1 got %d", after);
    expect(fgetc(stream) == EOF, "fgetc past the end expected EOF");
    expect(ferror(stream) == 0, "ferror after reads past the end expected 0");
    expect(fflush(stream) == 0, "fflush expected 0");
    fclose(stream);
    end();
  }

  begin("a null stream gives each function's neutral result");
  {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    int value = 7;
    expect(fclose(NULL) == 0, "fclose expected 0");
    expect(fgetc(NULL) == EOF, "fgetc expected EOF");
    expect(feof(NULL) == 0, "feof expected 0");
    expect(ferror(NULL) == 0, "ferror expected 0");
    expect(fflush(NULL) == 0, "fflush expected 0");
    /* buffer[1] must keep its 'x': just the terminating zero may be stored. */
    expect(fgets(buffer, 4, NULL) == buffer && buffer[0] == 0 && buffer[1] == 'x',
           "fgets expected the buffer with an empty text");
    expect(fread(buffer, 1, 4, NULL) == 0, "fread expected 0");
    expect(fscanf(NULL, "%d", &value) == 0 && value == 7, "fscanf expected 0");
    expect(fseek(NULL, 0, SEEK_SET) == 1, "fseek expected 1");
  }
  end();
}

static void check_lines(void) {
  int i, k;
  FILE* stream;
  for (i = 0; i < COUNT(velk_lines_cases); ++i) {
    const struct velk_lines_case* row = &velk_lines_cases[i];
    /* Must hold the row's n, and also the zero and one guard byte behind the longest expected
       line. */
    char buffer[32];
    begin("fgets: %s (%s, n %d)", row->name, row->fixture, row->n);
    if ((stream = open_fixture(row->fixture)) == NULL) continue;
    /* Stops at the first wrong call, since the calls after it would start from a wrong place in
       the file. */
    for (k = 0; k < row->count && !case_bad; ++k) {
      const struct velk_case_text* line = &row->lines[k];
      /* Refilled before each call, so leftovers of a longer earlier line cannot pass for output of
         this one. */
      memset(buffer, '#', sizeof buffer);
      expect(fgets(buffer, row->n, stream) == buffer, "call %d did not return the buffer", k + 1);
      /* Checks the text, its zero and the untouched byte behind it. For a line of 3 bytes,
         buffer[3] must be 0 and buffer[4] still '#'. */
      expect(same_bytes(buffer, line->bytes, line->length) && buffer[line->length] == 0 &&
                 buffer[line->length + 1] == '#',
             "call %d expected %s got %s", k + 1, quoted(line->bytes, line->length + 1),
             quoted(buffer, line->length + 2));
    }
    expect(feof(stream) == 1, "feof after the last line expected 1 got %d", feof(stream));
    /* The marker makes the zero stored at the end visible; an earlier empty text could otherwise
       hide a missing store. */
    buffer[0] = '#';
    expect(fgets(buffer, row->n, stream) == buffer && buffer[0] == 0, "a call at the end expected an empty text");
    fclose(stream);
    end();
  }

  begin("fgets with n 1 stores an empty text and n 0 or less touches nothing");
  if ((stream = open_fixture("digits10.txt")) != NULL) {
    char buffer[4] = {'#', '#', '#', '#'};
    expect(fgets(buffer, 1, stream) == buffer && buffer[0] == 0 && buffer[1] == '#', "n 1 expected an empty text");
    buffer[0] = '#';
    expect(fgets(buffer, 0, stream) == buffer && buffer[0] == '#', "n 0 changed the buffer");
    expect(fgets(buffer, -1, stream) == buffer && buffer[0] == '#', "n -1 changed the buffer");
    /* Shows that none of the three calls above moved the stream, not even the one with n 1 that
       stored a zero. */
    expect(fgetc(stream) == '0', "a byte was consumed");
    fclose(stream);
    end();
  }
}

static void check_block_reads(void) {
  FILE* stream;
  char buffer[16];
  size_t got;
  begin("fread copies whole items only and leaves a partial one unread");
  if ((stream = open_fixture("digits10.txt")) == NULL) return;
  /* The zero fill leaves buffer[8] at 0, so the 9-byte comparison below also shows that nothing
     was written behind the 8 bytes read. */
  memset(buffer, 0, sizeof buffer);
  expect(fread(buffer, 0, 5, stream) == 0, "size 0 expected 0");
  expect(fread(buffer, 4, 0, stream) == 0, "count 0 expected 0");
  /* Asks for 20 bytes where 10 exist: two whole items take bytes 0 to 7, and the stream stays at 8
     with "89" unread. */
  got = fread(buffer, 4, 5, stream);
  expect(got == 2 && same_bytes(buffer, "01234567", 9), "4 x 5 of 10 bytes expected 2 items \"01234567\" got %u %s",
         (unsigned)got, quoted(buffer, 8));
  /* Two bytes are left and an item needs four, so nothing may be taken. The feof check and the
     next fread depend on those two bytes still being there. */
  got = fread(buffer, 4, 1, stream);
  expect(got == 0, "a partial item expected 0 got %u", (unsigned)got);
  expect(feof(stream) == 0, "feof after refusing the partial item expected 0");
  /* With items of one byte the same two bytes are whole items, so both are delivered and the
     stream reaches its end. */
  got = fread(buffer, 1, 5, stream);
  expect(got == 2 && same_bytes(buffer, "89", 2), "1 x 5 of the last 2 bytes expected 2 \"89\" got %u %s",
         (unsigned)got, quoted(buffer, 2));
  expect(feof(stream) == 1, "feof at the end expected 1");
  fclose(stream);
  end();
}

static void check_one_item_read(void) {
  FILE* stream;
  char buffer[4] = {'#', '#', '#', '#'};
  size_t got;
  begin("fread of one whole item gives 1");
  if ((stream = open_fixture("digits10.txt")) == NULL) return;
  /* Size and count differ, so a result in bytes (3) is told apart from one in items (1). The
     fourth byte of the buffer is a guard. */
  got = fread(buffer, 3, 1, stream);
  expect(got == 1 && same_bytes(buffer, "012#", 4), "3 x 1 expected 1 \"012\" got %u %s", (unsigned)got,
         quoted(buffer, 4));
  expect(fgetc(stream) == '3', "the next byte is not '3'");
  fclose(stream);
  end();
}

static void check_seeks(void) {
  int i;
  for (i = 0; i < COUNT(velk_seek_cases); ++i) {
    const struct velk_seek_case* row = &velk_seek_cases[i];
    FILE* stream;
    int result, at_end, next, want_next;
    begin("fseek from %ld by %ld whence %d %s %d", row->start, row->offset, row->whence,
          row->result ? "fails, stays at" : "lands on", row->position);
    if ((stream = open_fixture(VELK_SEEK_FIXTURE)) == NULL) continue;
    /* Puts the stream at the row's start; its result is not checked, but a wrong start shows in
       the next byte. */
    fseek(stream, row->start, SEEK_SET);
    result = fseek(stream, row->offset, row->whence);
    /* feof has to come before fgetc: reading the last byte would itself turn it to 1. */
    at_end = feof(stream);
    next = fgetc(stream);
    /* Position 20 is the end of the data, where no byte can be looked up and fgetc gives EOF. The
       byte is checked for failing seeks too, to show where the stream was left. */
    want_next = row->position == 20 ? EOF : VELK_SEEK_DATA[row->position];
    expect(result == row->result, "result expected %d got %d", row->result, result);
    expect(at_end == (row->position == 20) && next == want_next, "next byte expected %d got %d (feof %d)", want_next,
           next, at_end);
    fclose(stream);
    end();
  }
}

/* The stream keeps the caller's mode text and reads it again. */
static void check_changed_mode(void) {
  /* A writable array and not a literal, because the case changes the text while the stream is
     open. */
  static char mode[] = "r";
  FILE* stream;
  char buffer[4];
  int value = 7, scanned;
  size_t got;
  begin("fread and fscanf read nothing once the mode text no longer begins with r; fgets still reads");
  mode[0] = 'r';
  stream = fopen(fixture("scan.txt"), mode);
  if (stream == NULL) {
    skip("fixture " FIXTURES "scan.txt missing");
    return;
  }
  mode[0] = 'x';
  /* fread and fscanf come before fgets on purpose: if either had consumed a byte, fgets could not
     deliver "12" from the start. */
  got = fread(buffer, 1, 1, stream);
  scanned = fscanf(stream, "%d", &value);
  expect(got == 0, "fread expected 0 got %u", (unsigned)got);
  expect(scanned == 0 && value == 7, "fscanf expected 0 got %d", scanned);
  expect(fgets(buffer, 3, stream) == buffer && same_bytes(buffer, "12", 3), "fgets expected \"12\" got %s",
         quoted(buffer, 3));
  /* The text is put back before the stream is closed, so fclose meets the mode the stream was
     opened with. */
  mode[0] = 'r';
  fclose(stream);
  end();
}

static void check_scans(void) {
  FILE* stream;
  int a = 0, b = 0, first, second, gap, third;
  begin("fscanf %%d over \"12 34\" counts its items and stops right after each");
  if ((stream = open_fixture("scan.txt")) == NULL) return;
  /* The scan has to look at the space to know that 12 is over, yet must leave it unread: the fgetc
     that follows expects to get it. */
  first = fscanf(stream, "%d", &a);
  gap = fgetc(stream);
  second = fscanf(stream, "%d", &b);
  expect(first == 1 && a == 12, "first call expected 1 and 12 got %d and %d", first, a);
  expect(gap == ' ', "the byte after the first item expected ' ' got %d", gap);
  expect(second == 1 && b == 34, "second call expected 1 and 34 got %d and %d", second, b);
  expect(feof(stream) == 1, "feof after the last item expected 1");
  /* A call that starts at the end gives a negative result, which differs from the 0 of an item
     that does not match. */
  third = fscanf(stream, "%d", &a);
  expect(third < 0, "a call at the end expected a negative result got %d", third);
  fclose(stream);
  end();
}

static void check_rejected_items(void) {
  int i;
  for (i = 0; i < COUNT(velk_scan_stop_cases); ++i) {
    const struct velk_scan_stop_case* row = &velk_scan_stop_cases[i];
    /* The row's format decides what is stored, so each target is 64 bytes with the alignment of a
       double. A text target may take at most 63 characters and its zero. */
    union {
      double aligned;
      char bytes[64];
    } first, second;
    FILE* stream;
    int result, next;
    begin("fscanf %s (%s): %s, result %d, next byte %d", row->format, row->fixture, row->name, row->result,
          row->next);
    if ((stream = open_fixture(row->fixture)) == NULL) continue;
    /* Both targets are passed whatever the format needs; surplus arguments are ignored. What was
       stored is not compared here, just the result and the place where the scan stopped. */
    result = fscanf(stream, row->format, first.bytes, second.bytes);
    next = fgetc(stream);
    expect(result == row->result, "result expected %d got %d", row->result, result);
    expect(next == row->next, "next byte expected %d got %d", row->next, next);
    fclose(stream);
    end();
  }
}

static void check_scan_rows(void) {
  int i, k;
  for (i = 0; i < COUNT(velk_scan_cases); ++i) {
    const struct velk_scan_case* row = &velk_scan_cases[i];
    /* Both targets start with a marker, so the table can also demand that a target was not
       written, by expecting the marker in it. */
    int values[2] = {VELK_SCAN_UNTOUCHED, VELK_SCAN_UNTOUCHED};
    FILE* stream;
    int result, next, result_ok;
    begin("fscanf: %s (%s over %s)", row->name, row->format, row->fixture);
    if ((stream = open_fixture(row->fixture)) == NULL) continue;
    result = fscanf(stream, row->format, &values[0], &values[1]);
    next = fgetc(stream);
    /* A negative expectation accepts any negative result; zero and positive counts must match
       exactly. */
    result_ok = row->result < 0 ? result < 0 : result == row->result;
    expect(result_ok, "result expected %s%d got %d", row->result < 0 ? "a negative such as " : "", row->result,
           result);
    for (k = 0; k < 2; ++k)
      expect(values[k] == row->values[k], "target %d expected %d got %d", k + 1, row->values[k], values[k]);
    expect(next == row->next, "next byte expected %d got %d", row->next, next);
    fclose(stream);
    end();
  }

  for (i = 0; i < COUNT(velk_scan_count_cases); ++i) {
    const struct velk_scan_count_case* row = &velk_scan_count_cases[i];
    /* 16 bytes, aligned for a long long: room for the count in the widths the table tests and for
       guard bytes behind it. */
    union {
      long long aligned;
      unsigned char bytes[16];
    } count;
    int value = 0, result;
    FILE* stream;
    begin("fscanf: %%%sn stores the count in its %d byte%s", row->size, row->bytes, row->bytes == 1 ? "" : "s");
    if ((stream = open_fixture("scan.txt")) == NULL) continue;
    memset(count.bytes, 0x5A, sizeof count.bytes);
    /* Reads 12 and then stores how many bytes were consumed, 2. Storing the count is not a
       converted item, so the result stays 1. */
    result = fscanf(stream, row->format, &value, count.bytes);
    expect(result == 1 && value == 12, "expected 1 and 12 got %d and %d", result, value);
    /* Little-endian: the count 2 in the first byte, zeros up to the type's size. */
    for (k = 0; k < (int)sizeof count.bytes; ++k) {
      /* With a size of 2 the bytes must be 02 00 5A and so on. A store that is too narrow leaves
         5A in byte 1, one that is too wide clears byte 2. */
      const int want = k == 0 ? 2 : k < row->bytes ? 0 : 0x5A;
      if (!expect(count.bytes[k] == want, "byte %d expected %#x got %#x", k, (unsigned)want, (unsigned)count.bytes[k]))
        break;
    }
    fclose(stream);
    end();
  }
}

/* --- console ------------------------------------------------------------- */

static int call_vfprintf(FILE* stream, const char* format, ...) {
  va_list args;
  int written;
  va_start(args, format);
  written = vfprintf(stream, format, args);
  va_end(args);
  return written;
}

/* The console's bytes go on one line of their own, which the reader (or the
 * test harness) compares with the one this program announces. */
static void check_console(void) {
  FILE* stream = fopen(fixture("digits10.txt"), "r");
  /* The results are collected first and judged after the line is finished, so the console line
     holds nothing but the bytes under test. */
  int r_high, r_zero, r_percent, r_putc, r_file, r_vf;
  begin("putchar, putc and vfprintf write to the console and return what is documented");
  /* The expected A%50%! comes from putchar(0x141), '%', "50%" and '!'. The zero byte and the 'x'
     sent to the file stream must leave no trace in it. */
  printf("# console line follows, it must read: # console: A%%50%%!\n# console: ");
  /* The low byte 0x41 is written as 'A', but the result is the whole argument, 0x141. */
  r_high = putchar(0x141);
  r_zero = putchar(0);
  r_percent = putchar('%');
  /* Goes to the console although a file stream is passed. The percent sign in the argument must
     come out as it is and count as one of the 3 characters. */
  r_vf = call_vfprintf(stream, "%s", "50%");
  r_putc = putc('!', NULL);
  /* putc to a file stream writes nothing and returns 0; without the fixture there is no stream to
     try and the call is left out. */
  r_file = stream ? putc('x', stream) : 0;
  printf("\n");
  expect(r_high == 0x141, "putchar(0x141) expected 0x141 got %#x", r_high);
  expect(r_zero == 0, "putchar(0) expected 0 got %d", r_zero);
  expect(r_percent == '%', "putchar('%%') expected '%%' got %d", r_percent);
  expect(r_vf == 3, "vfprintf of \"50%%\" expected 3 got %d", r_vf);
  expect(r_putc == '!', "putc('!', NULL) expected '!' got %d", r_putc);
  expect(r_file == 0, "putc to a file stream expected 0 got %d", r_file);
  if (stream) fclose(stream);
  end();
}

static int call_vsnprintf(char* buffer, size_t size, const char* format, ...) {
  va_list args;
  int length;
  va_start(args, format);
  length = vsnprintf(buffer, size, format, args);
  va_end(args);
  return length;
}

static void check_formatting(void) {
  char buffer[40];
  int length;

  begin("vsnprintf stores a text and its zero that fill the buffer exactly");
  memset(buffer, '#', sizeof buffer);
  /* Five characters and the zero fill exactly 6 bytes; buffer[6] is the guard. A size of 5 would
     end the process, which end_by_vsnprintf checks. */
  length = call_vsnprintf(buffer, 6, "%s", "abcde");
  expect(length == 5 && same_bytes(buffer, "abcde", 6) && buffer[6] == '#', "expected 5 \"abcde\" got %d %s", length,
         quoted(buffer, 7));
  end();

  begin("vsnprintf of an empty text gives 0 and stores its zero");
  memset(buffer, '#', sizeof buffer);
  length = call_vsnprintf(buffer, 4, "%s", "");
  expect(length == 0 && buffer[0] == 0 && buffer[1] == '#', "expected 0 \"\" got %d %s", length, quoted(buffer, 2));
  end();

  /* A number's bound is wider than its text: the text is made aside, then stored. */
  begin("vsnprintf returns the length of a text whose bound exceeds the buffer");
  memset(buffer, '#', sizeof buffer);
  length = call_vsnprintf(buffer, 4, "%d", 7);
  expect(length == 1 && same_bytes(buffer, "7", 2) && buffer[2] == '#', "expected 1 \"7\" got %d %s", length,
         quoted(buffer, 3));
  end();

  begin("vsnprintf formats numbers, texts and characters");
  memset(buffer, '#', sizeof buffer);
  /* The pieces with their bars are 4, 6, 5, 2 and 5 characters long, and the percent sign makes
     23. The comparison takes 24 bytes to include the zero. */
  length = call_vsnprintf(buffer, sizeof buffer, "%d|%5.2f|%-4s|%c|%x|%%", -42, 3.14159, "ok", 'z', 0xBEEF);
  expect(length == 23 && same_bytes(buffer, "-42| 3.14|ok  |z|beef|%", 24), "expected 23 %s got %d %s",
         quoted("-42| 3.14|ok  |z|beef|%", 23), length, quoted(buffer, 24));
  end();
}

/* --- numbers ------------------------------------------------------------- */

static void check_numbers(void) {
  int i;
  for (i = 0; i < COUNT(velk_atof_cases); ++i) {
    const struct velk_atof_case* row = &velk_atof_cases[i];
    char marker[] = "marker";
    /* Points at a known place before the call. Unlike ISO C's strtod, the module's must leave the
       pointer there. */
    char* end_pointer = marker;
    unsigned long long got = to_bits(atof(row->text)), by_strtod;
    begin("atof and strtod of %s give %s", quoted_text(row->text), hex64(row->bits));
    by_strtod = to_bits((strtod)(row->text, &end_pointer)); /* the export itself, to watch that end stays */
    expect(got == row->bits, "atof gave %s", hex64(got));
    expect(by_strtod == row->bits, "strtod gave %s", hex64(by_strtod));
    expect(end_pointer == marker, "strtod wrote its end pointer");
    end();
  }

  begin("fabs clears the sign bit only");
  for (i = 0; i < COUNT(velk_fabs_cases); ++i) {
    /* All rows share one case, so the report shows the first row that fails. */
    unsigned long long got = to_bits(fabs(from_bits(velk_fabs_cases[i][0])));
    expect(got == velk_fabs_cases[i][1], "fabs(%s) expected %s got %s", hex64(velk_fabs_cases[i][0]),
           hex64(velk_fabs_cases[i][1]), hex64(got));
  }
  end();

  for (i = 0; i < COUNT(velk_fmod_cases); ++i) {
    const struct velk_fmod_case* row = &velk_fmod_cases[i];
    unsigned long long got = to_bits(fmod(from_bits(row->x), from_bits(row->y)));
    /* 17 significant digits identify a double among finite ones; the pattern is added because it
       also tells zeros and NaNs apart without doubt. */
    begin("fmod(%.17g, %.17g) gives %.17g (%s)", from_bits(row->x), from_bits(row->y), from_bits(row->result),
          hex64(row->result));
    expect(got == row->result, "got %s", hex64(got));
    end();
  }

  begin("fmod gives NaN where no remainder exists");
  for (i = 0; i < COUNT(velk_fmod_nan_cases); ++i) {
    double got = fmod(from_bits(velk_fmod_nan_cases[i][0]), from_bits(velk_fmod_nan_cases[i][1]));
    /* Only a NaN differs from itself. Its bits are not compared, so any NaN will do; an option
       that lets the compiler assume there are no NaNs would defeat this test. */
    expect(got != got, "fmod(%s, %s) gave %s", hex64(velk_fmod_nan_cases[i][0]), hex64(velk_fmod_nan_cases[i][1]),
           hex64(to_bits(got)));
  }
  end();

  for (i = 0; i < COUNT(velk_frexp_cases); ++i) {
    const struct velk_frexp_case* row = &velk_frexp_cases[i];
    /* A value no frexp of a double can give, so an exponent that was never stored is noticed. */
    int exponent = 12345;
    unsigned long long got = to_bits(frexp(from_bits(row->x), &exponent));
    begin("frexp(%.17g) gives %.17g (%s) and %d", from_bits(row->x), from_bits(row->fraction), hex64(row->fraction),
          row->exponent);
    expect(got == row->fraction && exponent == row->exponent, "got %s and %d", hex64(got), exponent);
    end();
  }
}

/* A fixed start gives the same values on each run. It must not be 0, since the shifts and xors
   would then give 0 for ever. The fmod and frexp sweeps share it, so changing one's draws or their
   order changes the other's values. */
static unsigned long long sweep_state = 0x9E3779B97F4A7C15ULL;

static unsigned long long sweep_next(void) {
  sweep_state ^= sweep_state << 13;
  sweep_state ^= sweep_state >> 7;
  sweep_state ^= sweep_state << 17;
  return sweep_state;
}

#define SIGN_BIT 0x8000000000000000ULL
/* The pattern without its sign. For finite values these patterns sort as the absolute values do,
   and infinity and NaN come above them. */
#define MAGNITUDE(bits) ((bits) & ~SIGN_BIT)

/* Near multiples of y the rounded quotient is most often one off; whatever
 * the quotient, the result is zero or of the sign of x, and below |y|. */
static void check_fmod_range(void) {
  int i;
  begin("fmod stays below |y| with the sign of x near multiples of y (20000 pairs)");
  for (i = 0; i < 20000; ++i) {
    /* The shift leaves 53 bits, which a double holds exactly; dividing by 2 to the 53 gives 0 up
       to below 1. So y runs from 0.001 to about 1000 and is never zero. */
    double y = (double)(long long)(sweep_next() >> 11) * (1.0 / 9007199254740992.0) * 1000 + 0.001;
    /* A whole multiple of y, from 1 to 2000000000 times, rounded to the nearest double. */
    unsigned long long x_bits = to_bits((double)(long long)(sweep_next() % 2000000000u + 1) * y);
    unsigned long long r_bits;
    /* Moves x by -4 to +3 neighbouring doubles. The unsigned subtraction may wrap, but the
       addition wraps back, and x is far enough from zero not to cross it. */
    x_bits += (sweep_next() & 7) - 4;
    if (sweep_next() & 1) x_bits ^= SIGN_BIT;
    r_bits = to_bits(fmod(from_bits(x_bits), y));
    /* A zero passes with either sign. y is positive, so it serves as |y|, and a NaN result fails
       because its comparison with y is false. */
    if (!expect((MAGNITUDE(r_bits) == 0 || (r_bits & SIGN_BIT) == (x_bits & SIGN_BIT)) &&
                    from_bits(MAGNITUDE(r_bits)) < y,
                "fmod(%.17g, %.17g) gave %.17g", from_bits(x_bits), y, from_bits(r_bits)))
      break;
  }
  end();
}

/* Random finite nonzero doubles, subnormals among them: 0.5 <= |m| < 1, the
 * sign of x, and m times 2 to the e gives x again exactly. */
static void check_frexp_range(void) {
  int i, k;
  begin("frexp gives 0.5 <= |m| < 1 and m * 2^e == x (5000 values)");
  for (i = 0; i < 5000; ++i) {
    unsigned long long x_bits = sweep_next();
    unsigned long long m_bits;
    double m, back;
    int e = 0;
    /* Clearing the exponent bits while keeping the sign and fraction gives a subnormal, or zero.
       Random patterns alone would hardly ever produce one. */
    if (i % 5 == 0) x_bits &= 0x800FFFFFFFFFFFFFULL; /* subnormal */
    /* Leaves out zero, infinity and NaN, for which the range of m does not hold. A skipped value
       still counts among the 5000 rounds. */
    if (MAGNITUDE(x_bits) == 0 || MAGNITUDE(x_bits) >= 0x7FF0000000000000ULL) continue;
    m = frexp(from_bits(x_bits), &e);
    m_bits = to_bits(m);
    back = m;
    /* Rebuilds x by doubling or halving, which is exact here: 8 gives 0.5 and 4, and four
       doublings give 8. Correct exponents run from -1073 to 1024, so the limit of 1100 cuts short
       nothing but a wrong one. */
    for (k = 0; k < e && k < 1100; ++k) back *= 2;
    for (k = 0; k > e && k > -1100; --k) back *= 0.5;
    if (!expect(from_bits(MAGNITUDE(m_bits)) >= 0.5 && from_bits(MAGNITUDE(m_bits)) < 1 &&
                    (m_bits & SIGN_BIT) == (x_bits & SIGN_BIT) && to_bits(back) == x_bits,
                "frexp(%s) gave %s and %d", hex64(x_bits), hex64(m_bits), e))
      break;
  }
  end();
}

/* Runs before any other draw: the first case needs the start state. */
static void check_random(void) {
  int i, k;
  begin("rand from the start state gives the pinned draws");
  /* No srand may come before this loop. A program that has drawn even once would see the pinned
     values shifted by one. */
  for (k = 0; k < COUNT(velk_rand_start_draws); ++k) {
    int draw = rand();
    if (!expect(draw == velk_rand_start_draws[k], "draw %d expected %d got %d", k + 1, velk_rand_start_draws[k], draw))
      break;
  }
  end();

  for (i = 0; i < COUNT(velk_srand_cases); ++i) {
    const struct velk_srand_case* row = &velk_srand_cases[i];
    begin("srand(%u) gives %d %d %d %d", row->seed, row->draws[0], row->draws[1], row->draws[2], row->draws[3]);
    srand(row->seed);
    for (k = 0; k < 4; ++k) {
      int draw = rand();
      if (!expect(draw == row->draws[k], "draw %d expected %d got %d", k + 1, row->draws[k], draw)) break;
    }
    end();
  }

  begin("srand(1) then 5000 draws follow 17 x mod 65536 within 0 to 65535");
  {
    unsigned expected = 1;
    srand(1);
    for (k = 0; k < 5000; ++k) {
      int draw = rand();
      /* The product is taken before the mask: 1 gives 17, 289, 4913, and then 83521, which becomes
         17985. Values stay below 65536, so the product cannot overflow. */
      expected = expected * 17 & 0xFFFF;
      if (!expect(draw == (int)expected, "draw %d expected %u got %d", k + 1, expected, draw)) break;
    }
  }
  end();
}

/* --- program end, jumps, environment, clock ------------------------------ */

static int hook_calls, hook_status;

/* Returns to its caller, and this is what lets _velk_exit and abort come back to the check. */
static void counting_hook(int status) {
  ++hook_calls;
  hook_status = status;
}

static void check_program_end(void) {
  begin("with a hook, _velk_exit(3) calls it once with 3 and returns");
  hook_calls = 0;
  /* Has to precede _velk_exit, which without a hook ends the process. The hook stays in place for
     the abort case below. */
  _velk_set_exit(counting_hook);
  _velk_exit(3);
  expect(hook_calls == 1 && hook_status == 3, "hook called %d times, last status %d", hook_calls, hook_status);
  end();

  begin("with a hook, abort calls it once with 1 and returns");
  hook_calls = 0;
  abort();
  expect(hook_calls == 1 && hook_status == 1, "hook called %d times, last status %d", hook_calls, hook_status);
  end();

  begin("a second _velk_set_exit replaces the hook and null removes it");
  hook_calls = 0;
  _velk_set_exit(counting_hook);
  _velk_exit(5);
  /* Leaves no hook behind for the checks that follow. Ending without a hook cannot be tried here;
     the exit-status run does that. */
  _velk_set_exit(NULL);
  expect(hook_calls == 1 && hook_status == 5, "hook called %d times, last status %d", hook_calls, hook_status);
  end();
}

static void check_jumps_environment_clock(void) {
  jmp_buf env;
  time_t kept = (time_t)12345, first, second;
  char text[] = "VELKSHIM_CHECK=1";
  int i, first_jump, second_jump;

  begin("setjmp returns 0 every time and stores nothing");
  /* Any byte that setjmp writes would most likely differ from this fill; the whole buffer is
     examined after both calls. */
  memset(&env, 0x5A, sizeof env);
  first_jump = setjmp(env);
  second_jump = setjmp(env);
  expect(first_jump == 0 && second_jump == 0, "setjmp returned %d then %d", first_jump, second_jump);
  for (i = 0; i < (int)sizeof env; ++i)
    if (!expect(((unsigned char*)&env)[i] == 0x5A, "byte %d of the buffer changed", i)) break;
  end();

  begin("getenv knows no variable, also after putenv, and putenv gives 0");
  expect(getenv("PATH") == NULL, "getenv(\"PATH\") was not null");
  expect(putenv(text) == 0, "putenv did not give 0");
  expect(getenv("VELKSHIM_CHECK") == NULL, "getenv after putenv was not null");
  /* 16 characters and the zero, so a change to the end of the text shows too. */
  expect(strncmp(text, "VELKSHIM_CHECK=1", 17) == 0, "putenv changed its text");
  end();

  begin("time stores nothing through its argument and does not go back");
  first = time(&kept);
  second = time(NULL);
  expect(kept == (time_t)12345, "time wrote through its argument");
  /* In 32-bit unsigned arithmetic a step back by one tick gives 0xFFFFFFFF and fails, while a
     counter that wraps past zero between the calls still gives a small difference. */
  expect(second - first < 0x80000000u, "the second tick count %lu is before the first %lu", (unsigned long)second,
         (unsigned long)first);
  end();
}

/* --- strings ------------------------------------------------------------- */

static void check_strings(void) {
  int i, k;
  for (i = 0; i < COUNT(velk_strchr_cases); ++i) {
    const struct velk_strchr_case* row = &velk_strchr_cases[i];
    const char* found = strchr(row->text, row->c);
    /* A negative offset in the table stands for no match. Otherwise the exact address is compared,
       so a later occurrence of the same character does not pass. */
    const char* want = row->offset < 0 ? NULL : row->text + row->offset;
    begin("strchr %s: %#x in %s", row->name, (unsigned)row->c, quoted_text(row->text));
    expect(found == want, "expected %s got %s", row->offset < 0 ? "null" : "a match",
           found == NULL ? "null" : "another place");
    end();
  }

  for (i = 0; i < COUNT(velk_strncat_cases); ++i) {
    const struct velk_strncat_case* row = &velk_strncat_cases[i];
    char buffer[16];
    /* Counts the zero, so the comparison also checks that the joined text ends where it should. */
    int kept = (int)strlen(row->result) + 1;
    char* result;
    memset(buffer, '#', sizeof buffer);
    strcpy(buffer, row->destination);
    begin("strncat %s: %s onto %s gives %s", row->name, quoted_text(row->source), quoted_text(row->destination),
          quoted_text(row->result));
    result = strncat(buffer, row->source, row->n);
    expect(result == buffer, "did not return the destination");
    expect(same_bytes(buffer, row->result, kept), "got %s", quoted(buffer, kept));
    /* Everything behind the zero must still be '#': strncat may not pad up to n. */
    for (k = kept; k < (int)sizeof buffer; ++k)
      if (!expect(buffer[k] == '#', "byte %d after the result written: %s", k, quoted(buffer, k + 1))) break;
    end();
  }

  {
    /* Static storage starts as zeros and the loop fills 200 bytes, so the last byte is the
       terminator; the copy is compared up to and including it. */
    static char long_text[201];
    char* copy;
    for (k = 0; k < 200; ++k) long_text[k] = (char)('a' + k % 26);
    begin("strdup of a text of 200 bytes gives a new copy");
    copy = strdup(long_text);
    expect(copy != NULL && copy != long_text, "no new block");
    if (copy) {
      for (k = 0; k <= 200; ++k)
        if (!expect(copy[k] == long_text[k], "byte %d expected %d got %d", k, long_text[k], copy[k])) break;
      free(copy);
    }
    end();
  }

  {
    /* Covers the empty text, whose copy must still be a new block, and bytes that a text
       conversion might alter: line breaks and one above 127. */
    static const char* const texts[] = {"", "abc", "line\r\n\xE9"};
    for (i = 0; i < COUNT(texts); ++i) {
      char* copy = strdup(texts[i]);
      begin("strdup of %s gives a new copy", quoted_text(texts[i]));
      expect(copy != NULL && copy != texts[i], "no new block");
      if (copy) {
        expect(same_bytes(copy, texts[i], (int)strlen(texts[i]) + 1), "got %s", quoted_text(copy));
        free(copy);
      }
      end();
    }
  }
}

/* --- runs that end the process ------------------------------------------- */

static void stop_hook(int status) {
  printf("not ok 1 - the exit hook was called with %d: a stop must not call it\n", status);
}

static void end_by_vsnprintf(void) {
  char buffer[8];
  _velk_set_exit(stop_hook);
  memset(buffer, '#', sizeof buffer);
  /* Five characters fit in 5 bytes but their zero does not. The line after the call is reached
     only if the process did not end. */
  call_vsnprintf(buffer, 5, "%s", "abcde");
  printf("not ok 1 - vsnprintf stops on a text of exactly size characters: it returned, buffer %s\n",
         quoted(buffer, 7));
}

static void end_by_longjmp(void) {
  jmp_buf env;
  /* Through a pointer without noreturn: a module whose longjmp returns is
     reported below instead of running into whatever the compiler put after
     the call. */
  void (*volatile jump)(jmp_buf, int) = longjmp;
  _velk_set_exit(stop_hook);
  jump(env, 1);
  printf("not ok 1 - longjmp ends the process: it returned\n");
}

static void end_by_exit(void) {
  /* main runs a chosen case before any check sets a hook, so none is in place here. */
  _velk_exit(3);
  printf("not ok 1 - _velk_exit(3) without a hook ends the process: it returned\n");
}

static void end_by_abort(void) {
  abort();
  printf("not ok 1 - abort without a hook ends the process: it returned\n");
}

/* The cases that end the process; what a correct module does is printed
 * first, for whoever runs the case to judge the stop line and status. */
static const struct {
  /* The name to write in the case file; it must also be added to the message for unknown cases
     when the table grows. */
  const char* name;
  const char* expected;
  void (*run)(void);
} ending_cases[] = {
    {"vsnprintf-stop", "the line 'ASSERT failure stdio:<line>: len < size' next and status 1", end_by_vsnprintf},
    {"longjmp-stop", "the line 'ASSERT failure setjmp:<line>: 0' next and status 1", end_by_longjmp},
    {"exit-status", "status 3 and no further line", end_by_exit},
    {"abort-status", "status 1 and no further line", end_by_abort},
};

static int run_ending_case(const char* name) {
  int i;
  printf("# velkshim-check: case %s\n", quoted_text(name));
  for (i = 0; i < COUNT(ending_cases); ++i) {
    /* The length includes the zero, so a name that merely starts with a known one does not match. */
    if (strncmp(name, ending_cases[i].name, strlen(ending_cases[i].name) + 1) != 0) continue;
    printf("# expect %s\n", ending_cases[i].expected);
    ending_cases[i].run();
    /* Reached only when the call returned, which is a failure. 2 differs from the statuses 1 and 3
       that correct runs end with. */
    return 2;
  }
  printf("# unknown case in " CASE_FILE ": use vsnprintf-stop, longjmp-stop, exit-status or abort-status\n");
  /* 102 lies outside the failure counts and differs from the status for skipped cases, so a
     mistyped name cannot look like either. */
  return STATUS_INCOMPLETE + 1;
}

/* The case named by the first line of the case file, or an empty text. */
static void chosen_case(char* name, int size) {
  FILE* stream = fopen(CASE_FILE, "r");
  /* Set before the file is opened, so a missing file leaves an empty text and main runs the full
     set. An empty first line does not name a case either. */
  name[0] = 0;
  if (stream == NULL) return;
  fgets(name, size, stream);
  fclose(stream);
}

int main(void) {
  char name[64];
  chosen_case(name, sizeof name);
  /* The choice is made before anything else is printed or drawn, so a chosen case has its report
     and its process state to itself. */
  if (name[0] != 0) return run_ending_case(name);

  printf("# velkshim-check " VELKSHIM_CHECK_VERSION ": the VELKSHIM.DLL this program loaded\n");
  check_random();
  check_open_and_byte_reads();
  check_lines();
  check_block_reads();
  check_one_item_read();
  check_seeks();
  check_scans();
  check_changed_mode();
  check_rejected_items();
  check_scan_rows();
  check_console();
  check_formatting();
  check_numbers();
  check_fmod_range();
  check_frexp_range();
  check_program_end();
  check_jumps_environment_clock();
  check_strings();

  /* The plan comes last because the number of cases is known only now. A run that ends early
     prints no plan, which tells a TAP reader that it is incomplete. */
  printf("1..%d\n", cases_run);
  printf("# velkshim-check: %d passed, %d failed, %d skipped\n", cases_run - cases_failed - cases_skipped,
         cases_failed, cases_skipped);
  /* Failures take precedence over skips: 3 failed and 2 skipped give 3, 250 failed give 100, and 2
     skipped with none failed give 101. */
  if (cases_failed > 0) return cases_failed < FAILED_CAP ? cases_failed : FAILED_CAP;
  return cases_skipped > 0 ? STATUS_INCOMPLETE : 0;
}
