// Letters and digits of formats and scanned text, as the C locale has them,
// whatever the system's own classification says.
#pragma once

namespace velk::stdio {
namespace {

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace
}  // namespace velk::stdio
