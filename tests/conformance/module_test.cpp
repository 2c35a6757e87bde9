#include <gtest/gtest.h>

#include "module.h"

namespace {

// Loading fails the process unless every name of the table is defined by the
// module itself.
TEST(Module, ImportsEveryExportByName) {
  const Velkshim& api = velkshim();
  EXPECT_NE(api.vsnprintf, nullptr);
}

}  // namespace
