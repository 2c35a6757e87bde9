// Test names for the rows of case tables. GoogleTest takes only letters,
// digits and _ in a name and stops the whole program, naming nothing, at a
// name it refuses or sees twice; here every other character becomes _, and a
// row left with no name or with the name of an earlier row of its table gets
// one of its own (NAME_row_INDEX) and fails the test
// CaseTables.EachRowHasANameOfItsOwn, which names the table and the row.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, Strchr, testing::ValuesIn(velk_strchr_cases), velk_test::RowName{});
#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <string_view>

namespace velk_test {

// The test name of row `index` of the table instantiated at `where`; rows are
// named in order, index 0 first.
std::string row_name(std::string_view name, std::size_t index,
                     std::source_location where = std::source_location::current());

// The name generator of a table whose rows have a `name`, or are texts.
class RowName {
 public:
  explicit RowName(std::source_location where = std::source_location::current()) : where_(where) {}

  template <class Row>
  std::string operator()(const testing::TestParamInfo<Row>& row) const {
    if constexpr (requires { row.param.name; })
      return row_name(row.param.name, row.index, where_);
    else
      return row_name(row.param, row.index, where_);
  }

 private:
  std::source_location where_;
};

}  // namespace velk_test
