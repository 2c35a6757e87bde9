// A module stream over a fixture file with exact bytes, closed with the scope.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fixture_file.h"
#include "module.h"

namespace velk_test {

class ModuleStream {
 public:
  explicit ModuleStream(std::string_view bytes, const char* mode = "r")
      : file_(bytes), stream_(velkshim().fopen(file_.path(), mode)) {}
  ~ModuleStream() { velkshim().fclose(stream_); }
  ModuleStream(const ModuleStream&) = delete;
  ModuleStream& operator=(const ModuleStream&) = delete;

  VelkFile* get() const { return stream_; }
  const char* path() const { return file_.path(); }

 private:
  FixtureFile file_;
  VelkFile* stream_;
};

// The bytes of a fixture file of velkshim-check (check/fixtures/), which
// the suite reads too: a row is written once for both.
inline std::string fixture_bytes(const char* name) {
  std::ifstream in(std::string(VELK_CHECK_FIXTURE_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace velk_test
