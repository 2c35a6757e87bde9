/*
 * Copies a text and its zero into malloc'd memory; null when allocation fails.
 */
#include "system.h"
#include "velkshim.h"

extern "C" char* strdup(const char* text) {
  const velk::size_t size = strlen(text) + 1;
  auto* copy = static_cast<char*>(malloc(size));
  if (copy == nullptr) return nullptr;
  memcpy(copy, text, size);
  return copy;
}
