#include "velkshim.h"

extern "C" char* strchr(const char* text, int c) {
  const char wanted = static_cast<char>(c);
  for (; *text != '\0'; ++text)
    if (*text == wanted) return const_cast<char*>(text);
  return nullptr;
}
