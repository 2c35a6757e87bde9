/* Locales: the system has only the C locale. */
#ifndef _VELK_LOCALE_H
#define _VELK_LOCALE_H

#include "_velk_system.h"

#define LC_ALL 0
#define LC_COLLATE 1
#define LC_CTYPE 2
#define LC_MONETARY 3
#define LC_NUMERIC 4
#define LC_TIME 5

struct lconv {
  char* decimal_point;
  char* thousands_sep;
  char* grouping;
  char* mon_decimal_point;
  char* mon_thousands_sep;
  char* mon_grouping;
  char* positive_sign;
  char* negative_sign;
  char* currency_symbol;
  char frac_digits;
  char p_cs_precedes;
  char n_cs_precedes;
  char p_sep_by_space;
  char n_sep_by_space;
  char p_sign_posn;
  char n_sign_posn;
  char* int_curr_symbol;
  char int_frac_digits;
  char int_p_cs_precedes;
  char int_n_cs_precedes;
  char int_p_sep_by_space;
  char int_n_sep_by_space;
  char int_p_sign_posn;
  char int_n_sign_posn;
};

_VELK_BEGIN

/* "C", and "" (the system's own locale, which is "C"), give "C"; a null
 * name asks which locale is in use, "C"; any other name gives null. */
char* setlocale(int category, const char* name);
struct lconv* localeconv(void);

_VELK_END

#endif
