// A module stream over a fixture file with exact bytes, closed with the scope.
#pragma once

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

}  // namespace velk_test
