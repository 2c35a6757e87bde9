#include "row_name.h"

#include <cctype>
#include <set>
#include <vector>

namespace velk_test {
namespace {

// What went wrong with the names, for the test below to report.
std::vector<std::string>& faults() {
  static std::vector<std::string> all;
  return all;
}

}  // namespace

std::string row_name(std::string_view name, std::size_t index, std::source_location where) {
  // The names taken so far in the table being named: its row 0 starts it.
  static std::set<std::string> taken;
  if (index == 0) taken.clear();

  std::string cleaned(name);
  for (char& letter : cleaned)
    if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
  const std::string row = std::string(where.file_name()) + ":" + std::to_string(where.line()) + ": row " +
                          std::to_string(index) + " \"" + std::string(name) + "\"";
  if (cleaned.empty()) {
    faults().push_back(row + " has no name: give it one");
    cleaned = "row_" + std::to_string(index);
  } else if (taken.count(cleaned) != 0) {
    faults().push_back(row + " is named " + cleaned + " like an earlier row (letters and digits stay, " +
                       "the rest becomes _): rename one of them");
    cleaned += "_row_" + std::to_string(index);
  }
  taken.insert(cleaned);
  return cleaned;
}

namespace {

TEST(CaseTables, EachRowHasANameOfItsOwn) {
  for (const std::string& fault : faults()) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace velk_test
