/* What the support library's units share; not a header of programs. */
#ifndef _VELK_SUPPORT_H
#define _VELK_SUPPORT_H

/* Reads an integer as strtoull does, in magnitude: *negative tells the sign.
 * A magnitude above limit (for a negative number, limit + 1 when signed)
 * gives that bound and ERANGE; for an unsigned type the sign is then
 * dropped, so that the result is the type's largest value. */
unsigned long long _velk_strtox(const char* text, char** end, int base, unsigned long long limit, int is_signed,
                                int* negative);

#endif
