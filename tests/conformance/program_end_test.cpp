// Program end through _velk_exit, abort and longjmp, with and without an exit
// hook. Every end happens in a child process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <regex>
#include <string>

#include "child.h"
#include "module.h"
#include "row_name.h"

namespace {

int hook_calls = 0;
int hook_status = -1;

void recording_hook(int status) {
  ++hook_calls;
  hook_status = status;
}

// Ends the process itself, with a status that tells that it was called.
void ending_hook(int) { std::exit(42); }

// Reports what the recording hook saw once the module has returned.
int report_hook() {
  std::printf("returned: calls=%d status=%d\n", hook_calls, hook_status);
  std::fflush(stdout);
  return 0;
}

VELK_CHILD_SCENARIO(exit_without_hook) {
  velkshim()._velk_exit(3);
  return 99;
}

VELK_CHILD_SCENARIO(abort_without_hook) {
  velkshim().abort();
  return 99;
}

VELK_CHILD_SCENARIO(exit_with_returning_hook) {
  velkshim()._velk_set_exit(recording_hook);
  velkshim()._velk_exit(3);
  return report_hook();
}

VELK_CHILD_SCENARIO(abort_with_returning_hook) {
  velkshim()._velk_set_exit(recording_hook);
  velkshim().abort();
  return report_hook();
}

VELK_CHILD_SCENARIO(exit_after_hook_removed) {
  velkshim()._velk_set_exit(ending_hook);
  velkshim()._velk_set_exit(nullptr);
  velkshim()._velk_exit(5);
  return 99;
}

VELK_CHILD_SCENARIO(exit_with_ending_hook) {
  velkshim()._velk_set_exit(ending_hook);
  velkshim()._velk_exit(3);
  return 99;
}

VELK_CHILD_SCENARIO(hook_replaced) {
  velkshim()._velk_set_exit(ending_hook);
  velkshim()._velk_set_exit(recording_hook);
  velkshim()._velk_exit(7);
  return report_hook();
}

// Hooks that end the program through the module again: the inner call ends
// it through the system exit.
void exiting_hook(int status) {
  std::printf("hook %d\n", status);
  std::fflush(stdout);
  velkshim()._velk_exit(9);
}

void aborting_hook(int status) {
  std::printf("hook %d\n", status);
  std::fflush(stdout);
  velkshim().abort();
}

VELK_CHILD_SCENARIO(exit_from_hook) {
  velkshim()._velk_set_exit(exiting_hook);
  velkshim()._velk_exit(3);
  return 99;
}

VELK_CHILD_SCENARIO(abort_from_hook) {
  velkshim()._velk_set_exit(aborting_hook);
  velkshim()._velk_exit(3);
  return 99;
}

VELK_CHILD_SCENARIO(exit_from_hook_after_abort) {
  velkshim()._velk_set_exit(exiting_hook);
  velkshim().abort();
  return 99;
}

VELK_CHILD_SCENARIO(returning_hook_called_again) {
  velkshim()._velk_set_exit(recording_hook);
  velkshim()._velk_exit(3);
  velkshim().abort();
  return report_hook();
}

VELK_CHILD_SCENARIO(longjmp_without_hook) {
  int env[16] = {};
  velkshim().longjmp(env, 1);
  return 99;
}

VELK_CHILD_SCENARIO(longjmp_with_hook) {
  velkshim()._velk_set_exit(ending_hook);
  int env[16] = {};
  velkshim().longjmp(env, 1);
  return 99;
}

struct EndCase {
  const char* scenario;
  int status;
  const char* console;
  friend void PrintTo(const EndCase& k, std::ostream* out) { *out << k.scenario; }
};

class ProgramEnd : public testing::TestWithParam<EndCase> {};

TEST_P(ProgramEnd, EndsWithStatusAndConsole) {
  const EndCase& expected = GetParam();
  auto outcome = velk_test::run_child(expected.scenario);
  EXPECT_EQ(outcome.status, expected.status);
  EXPECT_EQ(outcome.console, expected.console);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ProgramEnd,
    testing::Values(EndCase{"exit_without_hook", 3, ""},
                    EndCase{"abort_without_hook", 1, ""},
                    EndCase{"exit_with_returning_hook", 0, "returned: calls=1 status=3\n"},
                    EndCase{"abort_with_returning_hook", 0, "returned: calls=1 status=1\n"},
                    EndCase{"exit_after_hook_removed", 5, ""},
                    EndCase{"exit_with_ending_hook", 42, ""},
                    EndCase{"hook_replaced", 0, "returned: calls=1 status=7\n"},
                    EndCase{"exit_from_hook", 9, "hook 3\n"},
                    EndCase{"abort_from_hook", 1, "hook 3\n"},
                    EndCase{"exit_from_hook_after_abort", 9, "hook 1\n"},
                    EndCase{"returning_hook_called_again", 0, "returned: calls=2 status=1\n"}),
    [](const testing::TestParamInfo<EndCase>& test) { return std::string(test.param.scenario); });

// longjmp has no context to return to: it stops through the system exit and
// never consults the hook.
class LongjmpStop : public testing::TestWithParam<const char*> {};

TEST_P(LongjmpStop, WritesAssertLineAndEndsWithOne) {
  auto outcome = velk_test::run_child(GetParam());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(std::regex_match(outcome.console, std::regex("ASSERT failure setjmp:[1-9][0-9]*: 0\n")))
      << outcome.console;
}

INSTANTIATE_TEST_SUITE_P(Hooks, LongjmpStop, testing::Values("longjmp_without_hook", "longjmp_with_hook"),
                         velk_test::RowName{});

}  // namespace
