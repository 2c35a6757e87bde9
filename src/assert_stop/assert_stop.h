#pragma once

namespace velk {

// Reports a broken condition on the console and ends the process with status
// 1 through the system exit, never through the exit hook.
[[noreturn]] void assert_stop(const char* unit, int line, const char* condition);

}  // namespace velk

#define VELK_ASSERT_STOP(unit, condition_text) ::velk::assert_stop(unit, __LINE__, condition_text)
