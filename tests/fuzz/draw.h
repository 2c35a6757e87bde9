// How the fuzz targets draw formats from their input. The corpus replay
// decodes the kept inputs with the same pieces, so both read an input alike.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>

namespace velk_fuzz {

struct Conversion {
  char letter;
  const char* lengths;  // length modifiers that fit the letter, '.' for none
};

constexpr Conversion kConversions[] = {
    {'d', ".hHlqjzt"}, {'i', ".hHlqjzt"}, {'u', ".hHlqjzt"}, {'o', ".hHlqjzt"}, {'x', ".hHlqjzt"},
    {'X', ".hHlqjzt"}, {'c', "."},        {'s', "."},        {'p', "."},        {'f', ".L"},
    {'F', ".L"},       {'e', ".L"},       {'E', ".L"},       {'g', ".L"},       {'G', ".L"},
    {'a', ".L"},       {'A', ".L"},       {'%', "."},
};

// 'H' stands for hh and 'q' for ll in the table above.
inline std::string length_text(char code) {
  switch (code) {
    case '.': return "";
    case 'H': return "hh";
    case 'q': return "ll";
    default: return std::string(1, code);
  }
}

inline double pick_double(FuzzedDataProvider& in) {
  static const double specials[] = {0.0, -0.0, 1.0, -1.5, 0.1, 1e300, DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, 1e22, 123456.789};
  if (in.ConsumeBool()) return specials[in.ConsumeIntegralInRange<std::size_t>(0, std::size(specials) - 1)];
  double x = in.ConsumeFloatingPoint<double>();
  return x != x ? 0.0 : x;  // NaN texts differ only in their sign, which C leaves open
}

inline bool takes(char conversion, const std::string& size) {
  if (size.empty()) return true;
  if (std::strchr("diouxXn", conversion) != nullptr)
    return size == "hh" || size == "h" || size == "l" || size == "ll" || size == "j" || size == "z" ||
           size == "t" || size == "L" || size == "q";
  if (std::strchr("aAeEfFgG", conversion) != nullptr) return size == "l" || size == "L";
  if (std::strchr("sc[", conversion) != nullptr) return size == "l";
  return false;
}

inline std::string scan_set(FuzzedDataProvider& in) {
  std::string set;
  if (in.ConsumeBool()) set += '^';
  if (in.ConsumeBool()) set += ']';
  static const char kMembers[] = "abcx-09. \n";
  for (int n = in.ConsumeIntegralInRange(1, 4); n > 0; --n) set += kMembers[in.ConsumeIntegralInRange<std::size_t>(0, 9)];
  return set + ']';
}

}  // namespace velk_fuzz
