// Process ends and console lines are observed in a child: the test binary
// starts itself again with --velk-child=NAME and runs the named scenario,
// while the parent collects the child's standard output and exit status.
#pragma once

#include <string>

namespace velk_test {

struct ChildOutcome {
  int status;           // exit status; 128 + signal number when killed
  std::string console;  // everything the child wrote to standard output
};

using ChildScenario = int (*)();

struct ChildScenarioRegistration {
  ChildScenarioRegistration(const char* name, ChildScenario scenario);
};

ChildOutcome run_child(const char* scenario);

// Runs the scenario named on the command line and returns its status, or -1
// when the process is not a child.
int run_requested_child(int argc, char** argv);

// Per-platform: start this program with one argument, capture its output.
ChildOutcome spawn_self(const std::string& argument);

// Per-platform: notes which program to start again, from the first argument
// of main, before anything can change the working folder.
void remember_program(const char* argv0);

}  // namespace velk_test

// Defines a scenario: a function body whose return value is the child's exit
// status when the module does not end the process first.
#define VELK_CHILD_SCENARIO(name)                                                    \
  static int name();                                                                 \
  static const ::velk_test::ChildScenarioRegistration name##_registration(#name, name); \
  static int name()
