// The host library's dynamic symbol table defines the export names and nothing
// else, and the library has no code that runs when it is loaded or unloaded.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Each entry keeps its newline. The command's exit status is not looked at, so a failure shows
// only as missing output.
std::vector<std::string> output_lines(const std::string& command) {
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return lines;
  // A line longer than 511 characters comes back as several entries.
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) lines.emplace_back(line);
  pclose(pipe);
  return lines;
}

std::set<std::string> defined_dynamic_symbols(const std::string& library) {
  std::set<std::string> names;
  // The posix format puts the name first: "fopen T 1a0 2c" gives "fopen".
  for (const std::string& entry : output_lines("nm -D --defined-only --format=posix '" + library + "'"))
    names.insert(entry.substr(0, entry.find(' ')));
  return names;
}

std::set<std::string> export_list() {
  std::set<std::string> names;
  // A list that cannot be opened gives an empty set, which the size check in the test catches.
  std::ifstream list(VELKSHIM_EXPORTS_LIST);
  for (std::string name; std::getline(list, name);)
    if (!name.empty()) names.insert(name);
  return names;
}

TEST(ExportTable, DefinesExactlyTheThirtyTwoNames) {
  if (VELK_SANITIZED) GTEST_SKIP() << "sanitizer runtimes add their own symbols";
  auto expected = export_list();
  // Stops here on a missing list, since two empty sets would compare equal below.
  ASSERT_EQ(expected.size(), 32u);
  EXPECT_EQ(defined_dynamic_symbols(VELKSHIM_LIBRARY_FILE), expected);
}

TEST(ExportTable, LibraryHasNoInitialisationOrTerminationCode) {
  if (VELK_SANITIZED) GTEST_SKIP() << "sanitizer instrumentation registers its own constructors";
  auto dynamic = output_lines(std::string("readelf -d '") + VELKSHIM_LIBRARY_FILE + "'");
  // Without output from readelf the loop below would check nothing and pass.
  ASSERT_FALSE(dynamic.empty());
  // The closing parenthesis keeps "(INIT)" from matching "(INIT_ARRAY)".
  for (const std::string& entry : dynamic)
    for (const char* tag : {"(INIT)", "(FINI)", "(INIT_ARRAY)", "(FINI_ARRAY)", "(PREINIT_ARRAY)"})
      EXPECT_EQ(entry.find(tag), std::string::npos) << entry;
}

}  // namespace
