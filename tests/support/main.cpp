#include <gtest/gtest.h>

#include "child.h"

int main(int argc, char** argv) {
  int child_status = velk_test::run_requested_child(argc, argv);
  if (child_status >= 0) return child_status;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
