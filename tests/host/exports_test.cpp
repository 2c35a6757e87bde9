// The host library's dynamic symbol table defines the export names and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace {

std::set<std::string> defined_dynamic_symbols(const std::string& library) {
  std::set<std::string> names;
  std::string command = "nm -D --defined-only --format=posix '" + library + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return names;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string entry(line);
    names.insert(entry.substr(0, entry.find(' ')));
  }
  pclose(pipe);
  return names;
}

std::set<std::string> export_list() {
  std::set<std::string> names;
  std::ifstream list(VELKSHIM_EXPORTS_LIST);
  for (std::string name; std::getline(list, name);)
    if (!name.empty()) names.insert(name);
  return names;
}

TEST(ExportTable, DefinesExactlyTheThirtyTwoNames) {
  if (VELK_SANITIZED) GTEST_SKIP() << "sanitizer runtimes add their own symbols";
  auto expected = export_list();
  ASSERT_EQ(expected.size(), 32u);
  EXPECT_EQ(defined_dynamic_symbols(VELKSHIM_LIBRARY_FILE), expected);
}

}  // namespace
