// The benchmark program's main: runs the benchmarks (by default seven
// repetitions each, interleaved in random order, so the module and the host
// see the same noise) and ends with a table of module/host ratios of the
// medians for the cases that are tracked.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Ratio {
  const char* what;
  const char* module;
  const char* host;
  double goal;  // the ratio to stay at or under
};

constexpr Ratio kRatios[] = {
    {"strchr, 4000 bytes", "strchr/4000 bytes/module", "strchr/4000 bytes/host", 2.0},
    {"strncat, 40 x 100 bytes", "strncat/40x100 bytes/module", "strncat/40x100 bytes/host", 1.2},
    {"vsnprintf \"%d\"", "vsnprintf/integer/module", "vsnprintf/integer/host", 1.15},
    {"vsnprintf 300-char \"%s\"", "vsnprintf/text_300/module", "vsnprintf/text_300/host", 1.15},
    {"vsnprintf \"%d-%s-%.3f\"", "vsnprintf/mixed/module", "vsnprintf/mixed/host", 1.15},
    {"fgets 64 MiB, lines after open", "fgets/64 MiB lines after open/module", "fgets/64 MiB lines after open/host",
     0.6},
    {"fgets 64 MiB, end to end", "fgets/64 MiB end to end/module", "fgets/64 MiB end to end/host", 0.9},
    {"fscanf %d per item / window scan", "fscanf/%d 1M/module", "fscanf/%d 1M/one scan of its window", 1.15},
    {"fscanf %lf per item / window scan", "fscanf/%lf 1M/module", "fscanf/%lf 1M/one scan of its window", 1.15},
    {"fscanf %63s per item / window scan", "fscanf/%63s 1M/module", "fscanf/%63s 1M/one scan of its window", 1.15},
    {"fopen 64 MiB / read into malloc", "fopen/64 MiB/module", "fopen/64 MiB/host read into malloc", 0.6},
};

// Shows what the console reporter shows, only aggregates where there are
// repetitions, and keeps each run's time per iteration by benchmark name.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        const auto ratio = run.counters.find("ratio");
        if (!run.error_occurred && ratio != run.counters.end() &&
            run.run_name.function_name.rfind("linearity/", 0) == 0)
          linearity_[run.run_name.function_name].push_back(ratio->second.value);
        if (!run.error_occurred && run.iterations > 0)
          seconds_[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                         static_cast<double>(run.iterations));
        if (run.repetitions > 1) continue;
      }
      shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  void print_ratios() {
    std::printf("\n%-34s %14s %14s %7s %6s %5s\n", "module / host (medians)", "module", "host", "ratio", "goal",
                "runs");
    for (const Ratio& r : kRatios) {
      const double module = median(r.module), host = median(r.host);
      if (module <= 0 || host <= 0) {
        std::printf("%-34s %14s %14s %7s %6.2f\n", r.what, "-", "-", "-", r.goal);
        continue;
      }
      const double ratio = module / host;
      std::printf("%-34s %14s %14s %7.2f %6.2f %5zu%s\n", r.what, shown_time(module).c_str(), shown_time(host).c_str(),
                  ratio, r.goal, std::min(seconds_[r.module].size(), seconds_[r.host].size()),
                  ratio > r.goal ? "  over" : "");
    }
  }

  // Each case's 10x/1x time, the module's beside the host's.
  void print_linearity() {
    if (linearity_.empty()) return;
    std::printf("\n%-34s %9s %9s %6s\n", "10x data / 1x data (medians)", "module", "host", "goal");
    for (auto& [name, ratios] : linearity_) {
      const std::size_t side = name.rfind('/');
      if (name.compare(side, std::string::npos, "/module") != 0) continue;
      const std::string what = name.substr(10, side - 10);
      const double module = median_of(ratios);
      const auto host = linearity_.find(name.substr(0, side) + "/host");
      const double theirs = host == linearity_.end() ? 0 : median_of(host->second);
      std::printf("%-34s %9.2f %9.2f %6.2f%s\n", what.c_str(), module, theirs, kLinearityGoal,
                  module > kLinearityGoal ? "  over" : "");
    }
  }

 private:
  static constexpr double kLinearityGoal = 11;

  static double median_of(std::vector<double>& values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
  }

  double median(const char* name) {
    std::vector<double>& times = seconds_[name];
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    const std::size_t half = times.size() / 2;
    return times.size() % 2 ? times[half] : (times[half - 1] + times[half]) / 2;
  }

  static std::string shown_time(double seconds) {
    char text[32];
    if (seconds >= 1e-3)
      std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
      std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    return text;
  }

  std::map<std::string, std::vector<double>> seconds_;
  std::map<std::string, std::vector<double>> linearity_;
};

bool has_flag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=7";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  if (!has_flag(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions);
  if (!has_flag(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleaving);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  reporter.print_linearity();
  benchmark::Shutdown();
  return 0;
}
