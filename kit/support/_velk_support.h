/* What the support library's units share; not a header of programs. */
#ifndef _VELK_SUPPORT_H
#define _VELK_SUPPORT_H

#include <stddef.h>
#include "_velk_system.h"

/* Reads an integer as strtoull does, in magnitude: *negative tells the sign.
 * A magnitude above limit (for a negative number, limit + 1 when signed)
 * gives that bound and ERANGE; for an unsigned type the sign is then
 * dropped, so that the result is the type's largest value. */
unsigned long long _velk_strtox(const char* text, char** end, int base, unsigned long long limit, int is_signed,
                                int* negative);

/* ISO C's heap over the system's: each block starts _VELK_HEAP_HEADER bytes
 * into a block of the system's heap, whose first word holds the block's
 * capacity (the size asked for when it was made). The header keeps the system's alignment up to 16. */
#define _VELK_HEAP_HEADER 16
#define _VELK_HEAP_SIZE(block) (*(size_t*)((char*)(block) - _VELK_HEAP_HEADER))
void* _velk_iso_malloc(size_t size);
void _velk_iso_free(void* block);
/* A new block of the system's heap holding capacity bytes, or null. */
void* _velk_heap_new(size_t capacity);
/* Keeps a freed block of at least _VELK_HEAP_SMALLEST_KEPT bytes for a
 * later request (1), or leaves it to be given back (0); takes a kept block
 * of capacity from size to twice size, or null. */
#define _VELK_HEAP_SMALLEST_KEPT ((size_t)64 << 10)
int _velk_heap_keep(void* block);
void* _velk_heap_take(size_t size);

/* A decimal or hexadecimal text to the nearest value of a binary format of
 * `precision` bits (the leading one included) whose normal exponents run
 * from min_exponent to max_exponent (the value of the largest finite number
 * is below 2^(max_exponent + 1)). Returns the format's bits without its
 * sign; *negative tells the sign. Sets ERANGE when the value is out of
 * range (infinite or tiny and inexact) and writes *end as strtod does. */
unsigned long long _velk_strtofp(const char* text, char** end, int precision, int min_exponent, int max_exponent,
                                 int* negative);

/* The handler of each signal, SIG_DFL at start. */
typedef void (*_velk_handler)(int);
extern _velk_handler _velk_signal_handlers[32];

/* Dates of the Gregorian calendar: the days from 1970-01-01 to a date
 * (month 1 to 12), and the fields of struct tm (UTC) of a count of seconds
 * since 1970-01-01 00:00:00. */
struct tm;
long long _velk_days_from_civil(long long year, int month, int day);
void _velk_civil_from_seconds(unsigned long long seconds, struct tm* fields);

/* Runs the functions atexit registered, the last first. */
void _velk_run_atexit(void);
/* Ends the program as the module's abort does: its exit hook, then the
 * system's exit with status 1. */
_VELK_NORETURN void _velk_abort_end(void);

#endif
