#include <locale.h>

char* setlocale(int category, const char* name) {
  static char c_locale[] = "C";
  if (category < LC_ALL || category > LC_TIME) return 0;
  if (!name || (name[0] == 'C' && name[1] == 0) || name[0] == 0) return c_locale;
  return 0;
}
