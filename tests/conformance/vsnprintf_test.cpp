// vsnprintf: the module's text and length against the host's, for every
// conversion and the extremes of each; texts that do not fit end the process.
//
// The module sizes its scratch space from the format before formatting, so a
// bound too small shows as the system formatter writing past that space: the
// sanitizer build runs this table to catch it. The rows reach both the stack
// scratch (short texts) and the heap scratch (texts of hundreds of bytes and
// more).
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "child.h"
#include "module.h"
#include "row_name.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using velk_test::Formatter;
using velk_test::format_with;

struct Row {
  std::string label;
  std::function<int(Formatter, char*, std::size_t)> format;
  // The text is the implementation's choice (%p, NaN, %a): compared with the
  // host's only in that the module's own length and text agree.
  bool host_defined = false;
  // A long double outside double's range, which a simulated CPU that does
  // long double arithmetic in double precision (valgrind) cannot hold.
  bool beyond_double = false;
};

template <class... Args>
Row row(const char* format, Args... args) {
  return {format,
          [=](Formatter f, char* buffer, std::size_t size) { return format_with(f, buffer, size, format, args...); }};
}

template <class... Args>
Row host_defined_row(const char* format, Args... args) {
  Row r = row(format, args...);
  r.host_defined = true;
  return r;
}

Row beyond_double(Row r) {
  r.beyond_double = true;
  return r;
}

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
bool long_double_is_double() { return RUNNING_ON_VALGRIND != 0; }
#else
bool long_double_is_double() { return false; }
#endif

constexpr char kGuard = '\x5a';
constexpr std::size_t kGuardBytes = 16;
constexpr std::size_t kRoom = 16384;

int dummy_int = 0;
signed char dummy_char = 0;
long long dummy_long_long = 0;
constexpr double kPi = 3.141592653589793;
const char kUnterminated[3] = {'a', 'b', 'c'};
const wchar_t kUnterminatedWide[2] = {L'x', L'y'};

TEST(Vsnprintf, MatchesHostTextAndLengthForEveryConversion) {
  const std::string long_text(3000, 'q');
  const std::string longer_text(6000, 'r');
  std::string literal_format(1200, 'L');
  literal_format += " %d %s";

  const std::vector<Row> rows = {
      // Integers: every length modifier at its extremes, flags, width, precision.
      row("%d|%i", INT_MIN, INT_MAX),
      row("%+d % d %+d", 0, 42, -7),
      row("%-8d|%08d|%.0d|", -5, -5, 0),
      row("%.10d %.*d", -1, -3, 5),
      row("%*d|%-*d|", -12, 7, 6, 8),
      row("%0*d|", -10, 5),
      row("%*.*d", 20, 15, 1),
      row("%ld %lu", LONG_MIN, ULONG_MAX),
      row("%lld %llu", LLONG_MIN, ULLONG_MAX),
      row("%jd %ju", INTMAX_MIN, UINTMAX_MAX),
      row("%zu %zd", SIZE_MAX, static_cast<std::ptrdiff_t>(-1)),
      row("%td %tu", PTRDIFF_MIN, static_cast<std::size_t>(PTRDIFF_MAX)),
      row("%hhd %hd %hhu %hu", 300, 70000, -1, -1),
      row("%o %#o %#o %o", UINT_MAX, 0u, 8u, 0u),
      row("%#llo", ULLONG_MAX),
      row("%x %#x %#X %X", 0u, 0u, 0xABCDEFu, UINT_MAX),
      row("%#llx %#20.18llX", ULLONG_MAX, 1ull),
      row("%#x", 0x10u),
      row("%#o", 8u),
      row("%lld", LLONG_MIN),
      row("%600d", 1),
      row("%.700u", 3u),
      // Characters and strings, narrow and wide.
      row("%c%-5c|%5c", 'x', 'y', 'z'),
      row("a%cb", 0),
      row("%lc|%5lc", static_cast<wint_t>(L'w'), static_cast<wint_t>(L'v')),
      row("%s|%-10s|%*s|%.*s", "abc", "ab", -6, "cd", -1, "full"),
      row("%.3s %.2s", kUnterminated, "abcdef"),
      row("%s", long_text.c_str()),
      row("%.100s", longer_text.c_str()),
      row("%-700s|%*s", "x", 5000, "y"),
      row("%ls|%5ls|%.2ls|%.1ls", L"wide", L"ab", kUnterminatedWide, L"z"),
      host_defined_row("%s|%.2s|%ls", static_cast<const char*>(nullptr), static_cast<const char*>(nullptr),
                       static_cast<const wchar_t*>(nullptr)),
      // Counts write nothing; percent signs.
      row("abc%n def%hhn%lln", &dummy_int, &dummy_char, &dummy_long_long),
      row("100%% %%%d%%", 5),
      // Floating point, one conversion a row so that a bound with no room to
      // spare shows: the largest and smallest values, signs, rounding that adds
      // a digit, huge precisions.
      row("%f", DBL_MAX),
      row("%f", -DBL_MAX),
      row("%.400f", -DBL_MAX),
      row("%.20f", DBL_MIN),
      row("%f", -0.0),
      row("%#.0f", -9.5),
      row("%#.0f", -99.5),
      row("%+.3f", 9.9996),
      row("%08.2f", -1.5),
      row("% f", 0.0),
      row("%.0f", 0.5),
      row("%.0f", 1.5),
      row("%f", -1e23),
      row("%#.0f", -9.999999999999999e22),
      row("%.4000f", -1.0 / 3),
      row("%lf", -1.5),
      row("%F", -1e15),
      row("%e", -DBL_MAX),
      row("%E", -DBL_MIN),
      row("%#.0e", -9.5),
      row("%e", -4.9406564584124654e-324),
      row("%g", -0.0001234),
      row("%g", 1e-5),
      row("%#g", -1.0),
      row("%G", -1e100),
      row("%.3g", -999.9),
      row("%#.500g", -DBL_MAX),
      row("%#.0g", -9.5),
      row("%30.20g|%-30e|", kPi, kPi),
      beyond_double(row("%Lf", LDBL_MAX)),
      beyond_double(row("%Lf", -LDBL_MAX)),
      beyond_double(row("%.3Le", -LDBL_MIN)),
      beyond_double(row("%Le", -LDBL_TRUE_MIN)),
      beyond_double(row("%#Lg", -LDBL_MAX)),
      row("%.30Lf", -1.0L / 3),
      row("%f %e %E %g %F", INFINITY, -INFINITY, INFINITY, -INFINITY, INFINITY),
      host_defined_row("%10.3f %g %Le", NAN, -NAN, static_cast<long double>(NAN)),
      host_defined_row("%a", -DBL_MAX),
      host_defined_row("%A", -DBL_MIN),
      host_defined_row("%.1a", -1.99),
      host_defined_row("%#.0a", -1.5),
      host_defined_row("%a", -4.9406564584124654e-324),
      beyond_double(host_defined_row("%La", -LDBL_MAX)),
      beyond_double(host_defined_row("%LA", -LDBL_TRUE_MIN)),
      host_defined_row("%.600a", -1.0),
      // Pointers.
      host_defined_row("%p %p %20p|%-20p|", static_cast<void*>(&dummy_int), static_cast<void*>(nullptr),
                       static_cast<void*>(&dummy_int), static_cast<void*>(&dummy_int)),
      // Long literal text, and arguments of every kind in one list.
      row(literal_format.c_str(), 7, "tail"),
      row("%d %s %f %lld %c %Lf %zu %ls %% %e %hhd %jd", -1, "two", 3.0, 4ll, '5', 6.0L, std::size_t{7}, L"eight", 9.0,
          10, intmax_t{11}),
  };

  const Velkshim& api = velkshim();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    if (r.beyond_double && long_double_is_double()) continue;
    const int host_length = r.format(&std::vsnprintf, nullptr, 0);
    ASSERT_GE(host_length, 0);
    std::vector<char> host(static_cast<std::size_t>(host_length) + 1);
    r.format(&std::vsnprintf, host.data(), host.size());

    // Exact fit: text and terminating zero in `size` bytes, nothing after.
    const std::size_t size = r.host_defined ? host.size() + 256 : host.size();
    std::vector<char> module(size + kGuardBytes, kGuard);
    const int length = r.format(api.vsnprintf, module.data(), size);
    if (r.host_defined) {
      ASSERT_GE(length, 0);
      EXPECT_EQ(std::strlen(module.data()), static_cast<std::size_t>(length));
      EXPECT_EQ(module[static_cast<std::size_t>(length) + 1], kGuard);
    } else {
      ASSERT_EQ(length, host_length);
      EXPECT_EQ(std::string(module.data(), host.size()), std::string(host.data(), host.size()));
    }
    EXPECT_EQ(std::string(module.data() + size, kGuardBytes), std::string(kGuardBytes, kGuard));

    // Room to spare, more than any row's bound: the text is made in place, and
    // only the text and its zero are stored.
    std::vector<char> roomy(host.size() + kRoom, kGuard);
    ASSERT_EQ(r.format(api.vsnprintf, roomy.data(), roomy.size()), length);
    EXPECT_EQ(std::string(roomy.data(), static_cast<std::size_t>(length) + 1),
              std::string(module.data(), static_cast<std::size_t>(length) + 1));
    EXPECT_EQ(roomy[static_cast<std::size_t>(length) + 1], kGuard);
  }
}

TEST(Vsnprintf, StoresTextAndZeroWhenTheyFitExactly) {
  char buffer[8];
  std::memset(buffer, kGuard, sizeof buffer);
  EXPECT_EQ(velkshim().snprintf(buffer, 6, "%s", "hello"), 5);
  EXPECT_STREQ(buffer, "hello");
  EXPECT_EQ(buffer[6], kGuard);
}

TEST(Vsnprintf, CountConversionStoresTheLengthSoFar) {
  char buffer[16];
  int count = -1;
  EXPECT_EQ(velkshim().snprintf(buffer, sizeof buffer, "abc%n def", &count), 7);
  EXPECT_EQ(count, 3);
  EXPECT_STREQ(buffer, "abc def");
}

// Stops: the child fills a guarded buffer, asks for a text that cannot be
// admitted and must end with the stop's line and status 1. Where the system
// exit runs the program's exit handlers, a handler also checks that nothing
// reached the buffer from `untouched_from` on (status 3 if something did):
// nothing at all when the text may not fit, nothing past `size` when it is
// made in place and the formatter refuses it partway.
char stop_buffer[64];
std::size_t untouched_from = 0;

void check_stop_buffer() {
  for (std::size_t i = untouched_from; i < sizeof stop_buffer; ++i) {
    if (stop_buffer[i] != kGuard) std::_Exit(3);
  }
}

int stop_with(std::size_t size, std::size_t untouched, const char* format, va_list args) {
  std::memset(stop_buffer, kGuard, sizeof stop_buffer);
  untouched_from = untouched;
  std::atexit(check_stop_buffer);
  velkshim().vsnprintf(stop_buffer, size, format, args);
  return 0;  // reached only when the module did not stop
}

int expect_stop(std::size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int status = stop_with(size, 0, format, args);
  va_end(args);
  return status;
}

int expect_stop_in_place(std::size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int status = stop_with(size, size, format, args);
  va_end(args);
  return status;
}

void exit_hook_that_returns_7(int) { std::_Exit(7); }

VELK_CHILD_SCENARIO(vsnprintf_one_too_long) { return expect_stop(5, "%s", "hello"); }
VELK_CHILD_SCENARIO(vsnprintf_size_zero_empty_text) { return expect_stop(0, ""); }
VELK_CHILD_SCENARIO(vsnprintf_long_text_small_buffer) { return expect_stop(8, "%600d", 1); }
VELK_CHILD_SCENARIO(vsnprintf_precision_cut_text_too_long) { return expect_stop(4, "%.5s", "abcdefgh"); }

// A text one byte longer than the buffer, of a value whose digits the
// module must count right to know that it does not fit.
template <class... Values>
int expect_stop_one_short(const char* format, Values... values) {
  return expect_stop(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, values...)), format, values...);
}

VELK_CHILD_SCENARIO(vsnprintf_int_one_short) { return expect_stop_one_short("%d", 123456789); }
VELK_CHILD_SCENARIO(vsnprintf_long_long_one_short) { return expect_stop_one_short("%lld", 1099511627776LL); }
VELK_CHILD_SCENARIO(vsnprintf_unsigned_long_long_one_short) { return expect_stop_one_short("%llu", 1099511627776ULL); }
VELK_CHILD_SCENARIO(vsnprintf_fixed_one_short) { return expect_stop_one_short("%f", 1e40); }
VELK_CHILD_SCENARIO(vsnprintf_negative_fixed_one_short) { return expect_stop_one_short("%f", -1e40); }
VELK_CHILD_SCENARIO(vsnprintf_after_a_character_one_short) { return expect_stop_one_short("%c%d", 'x', 123456789); }
VELK_CHILD_SCENARIO(vsnprintf_percent_one_short) { return expect_stop(1, "%%"); }
VELK_CHILD_SCENARIO(vsnprintf_unknown_conversion) { return expect_stop(sizeof stop_buffer, "%y"); }
VELK_CHILD_SCENARIO(vsnprintf_positional_argument) { return expect_stop(sizeof stop_buffer, "%1$d", 1); }
VELK_CHILD_SCENARIO(vsnprintf_formatter_refuses) {
  return expect_stop(8, "ab%lccd", static_cast<wint_t>(0x20AC));
}
VELK_CHILD_SCENARIO(vsnprintf_formatter_refuses_in_place) {
  return expect_stop_in_place(32, "ab%lccd", static_cast<wint_t>(0x20AC));
}
VELK_CHILD_SCENARIO(vsnprintf_overflow_with_exit_hook) {
  velkshim()._velk_set_exit(exit_hook_that_returns_7);
  return expect_stop(5, "%s", "hello");
}

// The console line names the cause of each stop.
struct StopCase {
  const char* scenario;
  const char* condition;
  friend void PrintTo(const StopCase& c, std::ostream* out) { *out << c.scenario; }
};

class VsnprintfStop : public testing::TestWithParam<StopCase> {};

TEST_P(VsnprintfStop, EndsWithTheStopLineAndStatus1) {
  const std::string scenario = GetParam().scenario;
  if (scenario.starts_with("vsnprintf_formatter_refuses")) {
    wint_t euro = 0x20AC;
    char probe[16];
    if (format_with(&std::vsnprintf, probe, sizeof probe, "%lc", euro) >= 0) {
      GTEST_SKIP() << "the host formats %lc of U+20AC in the C locale";
    }
  }
  const velk_test::ChildOutcome outcome = velk_test::run_child(scenario.c_str());
  EXPECT_EQ(outcome.status, 1);
  const std::string line = std::string("ASSERT failure stdio:[0-9]+: ") + GetParam().condition + "\n";
  EXPECT_TRUE(std::regex_match(outcome.console, std::regex(line))) << outcome.console;
}

INSTANTIATE_TEST_SUITE_P(Cases, VsnprintfStop,
                         testing::Values(StopCase{"vsnprintf_one_too_long", "len < size"},
                                         StopCase{"vsnprintf_size_zero_empty_text", "len < size"},
                                         StopCase{"vsnprintf_long_text_small_buffer", "len < size"},
                                         StopCase{"vsnprintf_precision_cut_text_too_long", "len < size"},
                                         StopCase{"vsnprintf_int_one_short", "len < size"},
                                         StopCase{"vsnprintf_long_long_one_short", "len < size"},
                                         StopCase{"vsnprintf_unsigned_long_long_one_short", "len < size"},
                                         StopCase{"vsnprintf_fixed_one_short", "len < size"},
                                         StopCase{"vsnprintf_negative_fixed_one_short", "len < size"},
                                         StopCase{"vsnprintf_after_a_character_one_short", "len < size"},
                                         StopCase{"vsnprintf_percent_one_short", "len < size"},
                                         StopCase{"vsnprintf_overflow_with_exit_hook", "len < size"},
                                         StopCase{"vsnprintf_unknown_conversion", "text bounded"},
                                         StopCase{"vsnprintf_positional_argument", "text bounded"},
                                         StopCase{"vsnprintf_formatter_refuses", "len >= 0"},
                                         StopCase{"vsnprintf_formatter_refuses_in_place", "len >= 0"}),
                         [](const testing::TestParamInfo<StopCase>& param) {
                           return std::string(param.param.scenario).substr(sizeof "vsnprintf_" - 1);
                         });

// Scratch space for a text of about 2 GB cannot be had: under Wine the 32-bit
// address space is too small for it, on Linux the child first limits its own.
// The sanitizer's allocator would report the failure itself.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kScratchCanFail = false;
#else
constexpr bool kScratchCanFail = true;
#endif

// Leaves the process 256 MiB of address space beyond what it uses now.
bool limit_address_space() {
#ifdef _WIN32
  return true;
#else
  unsigned long pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return false;
  const bool read = std::fscanf(statm, "%lu", &pages) == 1;
  std::fclose(statm);
  const rlimit limit{pages * sysconf(_SC_PAGESIZE) + (256ul << 20), RLIM_INFINITY};
  return read && setrlimit(RLIMIT_AS, &limit) == 0;
#endif
}

int expect_scratch_failure(bool console) {
  if (!limit_address_space()) return 2;
  if (console) {
    velkshim().fprintf(nullptr, "%*d", 2000000000, 1);
    return 0;
  }
  return expect_stop(sizeof stop_buffer, "%*d", 2000000000, 1);
}

VELK_CHILD_SCENARIO(vsnprintf_scratch_fails) { return expect_scratch_failure(false); }
VELK_CHILD_SCENARIO(vfprintf_scratch_fails) { return expect_scratch_failure(true); }

class ScratchFailure : public testing::TestWithParam<const char*> {};

TEST_P(ScratchFailure, StopsWithItsOwnLine) {
  if (!kScratchCanFail) GTEST_SKIP() << "the sanitizer's allocator does not return null";
  const velk_test::ChildOutcome outcome = velk_test::run_child(GetParam());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(std::regex_match(outcome.console, std::regex("ASSERT failure stdio:[0-9]+: scratch allocated\n")))
      << outcome.console;
}

INSTANTIATE_TEST_SUITE_P(Writers, ScratchFailure, testing::Values("vsnprintf_scratch_fails", "vfprintf_scratch_fails"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           const std::string_view scenario = param.param;
                           return velk_test::row_name(scenario.substr(0, scenario.find('_')), param.index);
                         });

}  // namespace
