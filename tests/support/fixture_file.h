// A file with exact bytes, written for one test and removed after it.
#pragma once

#include <string>
#include <string_view>

namespace velk_test {

class FixtureFile {
 public:
  explicit FixtureFile(std::string_view bytes);
  ~FixtureFile();
  FixtureFile(const FixtureFile&) = delete;
  FixtureFile& operator=(const FixtureFile&) = delete;

  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
};

// A fresh path in the temporary folder that no file occupies.
std::string unused_path(std::string_view stem);

}  // namespace velk_test
