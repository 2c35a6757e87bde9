#include "child.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace velk_test {
namespace {

std::map<std::string, ChildScenario>& scenarios() {
  static std::map<std::string, ChildScenario> all;
  return all;
}

constexpr const char kChildFlag[] = "--velk-child=";

}  // namespace

ChildScenarioRegistration::ChildScenarioRegistration(const char* name, ChildScenario scenario) {
  scenarios()[name] = scenario;
}

ChildOutcome run_child(const char* scenario) { return spawn_self(std::string(kChildFlag) + scenario); }

int run_requested_child(int argc, char** argv) {
  if (argc > 0) remember_program(argv[0]);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kChildFlag, sizeof kChildFlag - 1) != 0) continue;
    auto found = scenarios().find(argv[i] + sizeof kChildFlag - 1);
    if (found == scenarios().end()) {
      std::fprintf(stderr, "no child scenario %s\n", argv[i]);
      return 99;
    }
    int status = found->second();
    std::fflush(stdout);
    return status;
  }
  return -1;
}

}  // namespace velk_test
