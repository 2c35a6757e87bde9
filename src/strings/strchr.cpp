#include "system.h"
#include "velkshim.h"

namespace {

// The search runs a machine word at a time once the text is aligned. An
// aligned word never crosses a page, so reading the whole word that holds the
// terminating zero is safe, though it reads bytes past the text: the address
// checker is told so.
typedef velk::uintptr_t __attribute__((__may_alias__)) word;

constexpr word low_bits = static_cast<word>(-1) / 0xFF;  // 0x01 in every byte
constexpr word high_bits = low_bits * 0x80;               // 0x80 in every byte

constexpr bool has_zero_byte(word w) { return ((w - low_bits) & ~w & high_bits) != 0; }

}  // namespace

// The terminating zero is tested before the comparison, so searching for the
// zero character finds nothing.
extern "C" __attribute__((no_sanitize_address)) char* strchr(const char* text, int c) {
  const char wanted = static_cast<char>(c);
  for (; reinterpret_cast<velk::uintptr_t>(text) % sizeof(word) != 0; ++text) {
    if (*text == '\0') return nullptr;
    if (*text == wanted) return const_cast<char*>(text);
  }
  const word repeated = low_bits * static_cast<unsigned char>(wanted);
  const word* w = reinterpret_cast<const word*>(text);
  while (!has_zero_byte(*w) && !has_zero_byte(*w ^ repeated)) ++w;
  for (text = reinterpret_cast<const char*>(w);; ++text) {
    if (*text == '\0') return nullptr;
    if (*text == wanted) return const_cast<char*>(text);
  }
}
