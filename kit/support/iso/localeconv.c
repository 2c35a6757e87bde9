#include <limits.h>
#include <locale.h>

/* The C locale's: a point for decimals, and nothing else defined. */
struct lconv* localeconv(void) {
  static char point[] = ".", none[] = "";
  static struct lconv c_locale = {point, none, none, none, none, none, none, none, none, CHAR_MAX, CHAR_MAX,
                                  CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, none, CHAR_MAX, CHAR_MAX,
                                  CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX};
  return &c_locale;
}
