#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "child.h"

extern char** environ;

namespace velk_test {
namespace {

// Under a tool such as valgrind /proc/self/exe names the tool, not this
// program; the program's own first argument names it either way.
std::string& program() {
  static std::string path = "/proc/self/exe";
  return path;
}

}  // namespace

void remember_program(const char* argv0) {
  if (std::strchr(argv0, '/') == nullptr) return;
  char* resolved = realpath(argv0, nullptr);
  if (resolved == nullptr) return;
  program() = resolved;
  std::free(resolved);
}

ChildOutcome spawn_self(const std::string& argument) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  std::string self = program();
  char* child_argv[] = {self.data(), const_cast<char*>(argument.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), &actions, nullptr, child_argv, environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);

  ChildOutcome outcome{-1, {}};
  char chunk[4096];
  for (;;) {
    ssize_t got = read(pipe_ends[0], chunk, sizeof chunk);
    if (got > 0) {
      outcome.console.append(chunk, static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipe_ends[0]);
  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
  }
  outcome.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  return outcome;
}

}  // namespace velk_test
