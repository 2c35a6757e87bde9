// The fixture files of velkshim-check (check/fixtures/), which the suite
// reads too: a row is written once for both.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace velk_test {

inline std::string fixture_bytes(const char* name) {
  std::ifstream in(std::string(VELK_CHECK_FIXTURE_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace velk_test
