#include <windows.h>

#include <cstdlib>

#include "child.h"

namespace velk_test {

// The program is found through its module handle.
void remember_program(const char*) {}

// Starts this program again with one argument; its standard output goes into
// a pipe, its standard error stays the parent's.
ChildOutcome spawn_self(const std::string& argument) {
  char self[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) std::abort();

  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &inheritable, 0)) std::abort();
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = write_end;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  // The scenario names need no quoting; the program's path may hold spaces.
  std::string command_line;
  command_line.append("\"").append(self, length).append("\" ").append(argument);
  PROCESS_INFORMATION child{};
  if (!CreateProcessA(self, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child))
    std::abort();
  CloseHandle(write_end);
  CloseHandle(child.hThread);

  ChildOutcome outcome{-1, {}};
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(read_end, chunk, sizeof chunk, &got, nullptr) && got > 0) outcome.console.append(chunk, got);
  CloseHandle(read_end);
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(child.hProcess, &status);
  CloseHandle(child.hProcess);
  outcome.status = static_cast<int>(status);
  return outcome;
}

}  // namespace velk_test
