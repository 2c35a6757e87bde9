// vsnprintf of the module beside the host's, for a few everyday formats. The
// module walks the format once to bound the text and then formats it, in the
// caller's buffer when the bound fits there; the host formats once.
#include <benchmark/benchmark.h>

#include <cstdarg>
#include <cstdio>

#include "module.h"

namespace {

using velk_test::Formatter;
using velk_test::format_with;

Formatter module_vsnprintf() { return velkshim().vsnprintf; }
Formatter host_vsnprintf() { return &std::vsnprintf; }

// The host's unbounded formatter, which the module formats with: the floor of
// the module's time.
int unbounded_vsprintf(char* buffer, std::size_t, const char* format, va_list args) {
  return std::vsprintf(buffer, format, args);
}
Formatter host_vsprintf() { return &unbounded_vsprintf; }

template <Formatter (*Pick)()>
void integer(benchmark::State& state) {
  char buffer[64];
  const Formatter f = Pick();
  for (auto _ : state) benchmark::DoNotOptimize(format_with(f, buffer, sizeof buffer, "%d", 123456));
}

template <Formatter (*Pick)()>
void record(benchmark::State& state) {
  char buffer[128];
  const Formatter f = Pick();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        format_with(f, buffer, sizeof buffer, "item %4d of %d: %-12s %8.3f%%", 17, 250, "widget", 6.8));
  }
}

template <Formatter (*Pick)()>
void floating(benchmark::State& state) {
  char buffer[64];
  const Formatter f = Pick();
  for (auto _ : state) benchmark::DoNotOptimize(format_with(f, buffer, sizeof buffer, "%g %e", 0.1 / 3, 12345.678));
}

template <Formatter (*Pick)()>
void line_of_text(benchmark::State& state) {
  char buffer[1024];
  const char* text =
      "A line of text of a few hundred characters, as a program might assemble before it writes it to the "
      "console: names, values and a little punctuation, nothing that needs a conversion of its own, and long "
      "enough that the module's scratch space comes from the heap rather than the stack.";
  const Formatter f = Pick();
  for (auto _ : state) benchmark::DoNotOptimize(format_with(f, buffer, sizeof buffer, "%s\n", text));
}

template <Formatter (*Pick)()>
void text_300(benchmark::State& state) {
  char buffer[512];
  char text[301];
  for (int i = 0; i < 300; ++i) text[i] = static_cast<char>('a' + i % 26);
  text[300] = 0;
  const Formatter f = Pick();
  for (auto _ : state) benchmark::DoNotOptimize(format_with(f, buffer, sizeof buffer, "%s", text));
}

template <Formatter (*Pick)()>
void mixed(benchmark::State& state) {
  char buffer[64];
  const Formatter f = Pick();
  for (auto _ : state) {
    benchmark::DoNotOptimize(format_with(f, buffer, sizeof buffer, "%d-%s-%.3f", 42, "widget", 3.14159));
  }
}

BENCHMARK(text_300<module_vsnprintf>)->Name("vsnprintf/text_300/module");
BENCHMARK(text_300<host_vsnprintf>)->Name("vsnprintf/text_300/host");
BENCHMARK(text_300<host_vsprintf>)->Name("vsnprintf/text_300/host_vsprintf");
BENCHMARK(mixed<module_vsnprintf>)->Name("vsnprintf/mixed/module");
BENCHMARK(mixed<host_vsnprintf>)->Name("vsnprintf/mixed/host");
BENCHMARK(mixed<host_vsprintf>)->Name("vsnprintf/mixed/host_vsprintf");
BENCHMARK(integer<module_vsnprintf>)->Name("vsnprintf/integer/module");
BENCHMARK(integer<host_vsnprintf>)->Name("vsnprintf/integer/host");
BENCHMARK(integer<host_vsprintf>)->Name("vsnprintf/integer/host_vsprintf");
BENCHMARK(record<module_vsnprintf>)->Name("vsnprintf/record/module");
BENCHMARK(record<host_vsnprintf>)->Name("vsnprintf/record/host");
BENCHMARK(floating<module_vsnprintf>)->Name("vsnprintf/floating/module");
BENCHMARK(floating<host_vsnprintf>)->Name("vsnprintf/floating/host");
BENCHMARK(line_of_text<module_vsnprintf>)->Name("vsnprintf/line_of_text/module");
BENCHMARK(line_of_text<host_vsnprintf>)->Name("vsnprintf/line_of_text/host");

}  // namespace
