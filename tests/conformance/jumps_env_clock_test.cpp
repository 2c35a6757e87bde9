// setjmp keeps nothing, the environment is empty, time reads the tick counter.
#include <gtest/gtest.h>

#include "module.h"

namespace {

TEST(Setjmp, ReturnsZeroAndLeavesBufferUntouched) {
  int env[16];
  // Every word gets its own value, 0x5A5A0000 to 0x5A5A000F, so even two swapped words would show.
  for (int i = 0; i < 16; ++i) env[i] = 0x5A5A0000 + i;
  EXPECT_EQ(velkshim().setjmp(env), 0);
  EXPECT_EQ(velkshim().setjmp(env), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(env[i], 0x5A5A0000 + i) << "word " << i;
}

TEST(Environment, KnowsNoVariableEvenAfterPutenv) {
  const Velkshim& api = velkshim();
  EXPECT_EQ(api.getenv("PATH"), nullptr);
  EXPECT_EQ(api.getenv(""), nullptr);
  char assignment[] = "VELK_PROBE=1";
  EXPECT_EQ(api.putenv(assignment), 0);
  EXPECT_EQ(api.getenv("VELK_PROBE"), nullptr);
  // The caller's text must stay whole, not cut at its equals sign.
  EXPECT_STREQ(assignment, "VELK_PROBE=1");
}

TEST(Environment, PutenvDoesNotExamineItsText) {
  char no_equals[] = "not an assignment";
  EXPECT_EQ(velkshim().putenv(no_equals), 0);
  // Null gives the same 0, which a putenv that read its text could not promise.
  EXPECT_EQ(velkshim().putenv(nullptr), 0);
}

TEST(Time, StoresNothingAndDoesNotGoBack) {
  unsigned int pointee = 0xA5A5A5A5u;
  unsigned int first = velkshim().time(&pointee);
  unsigned int second = velkshim().time(nullptr);
  EXPECT_EQ(pointee, 0xA5A5A5A5u);
  // Equal readings pass, since both calls can fall within one tick.
  EXPECT_LE(first, second);
}

}  // namespace
