#include "fixture_file.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include <process.h>
#define velk_getpid _getpid
#else
#include <unistd.h>
#define velk_getpid getpid
#endif

namespace velk_test {

std::string unused_path(std::string_view stem) {
  static std::atomic<unsigned> counter{0};
  auto name = std::string("velkshim-") + std::string(stem) + "-" + std::to_string(velk_getpid()) + "-" +
              std::to_string(counter++);
  return (std::filesystem::temp_directory_path() / name).string();
}

FixtureFile::FixtureFile(std::string_view bytes) : path_(unused_path("fixture")) {
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

FixtureFile::~FixtureFile() { std::remove(path_.c_str()); }

}  // namespace velk_test
