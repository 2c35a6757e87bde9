// File streams beside the host C library, on the same files in the same run:
// fscanf "%d" over files of one and ten million integers (the time should
// grow tenfold, not a hundredfold), "%lf" and "%63s" over a million items,
// two inputs that once made each call rescan the rest ("%2x" over one run of
// hex digits, "%d%*c" over "7a7a..."), fgets over a 64 MiB text with and
// without its opening, and the opening alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "module.h"

namespace {

constexpr int kLineBuffer = 256;

// The data files, written once per process into a temporary folder of its
// own and removed when the process ends.
class DataFiles {
 public:
  static DataFiles& get() {
    static DataFiles files;
    return files;
  }

  ~DataFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::string& integers(std::int64_t count) {
    auto found = integers_.find(count);
    if (found != integers_.end()) return found->second;
    std::string path = (folder_ / ("integers-" + std::to_string(count))).string();
    std::ofstream out(path, std::ios::binary);
    std::uint32_t state = 12345;
    std::string chunk;
    for (std::int64_t i = 0; i < count; ++i) {
      state = state * 1103515245u + 12345u;
      chunk += std::to_string(static_cast<int>(state >> 8) % 2000001 - 1000000);
      chunk += (i % 10 == 9) ? '\n' : ' ';
      if (chunk.size() > (1 << 20)) {
        out << chunk;
        chunk.clear();
      }
    }
    out << chunk;
    return integers_.emplace(count, path).first->second;
  }

  // Numbers with six decimals, or words of 1 to 12 letters, as a
  // separator-led list like the integers'.
  const std::string& doubles(std::int64_t count) {
    return list("doubles", count, [](std::uint32_t state) {
      return std::to_string(static_cast<int>(state >> 8) % 2000001 - 1000000) + "." +
             std::to_string(100000 + state % 900000);
    });
  }

  const std::string& words(std::int64_t count) {
    return list("words", count, [](std::uint32_t state) {
      return std::string(1 + (state >> 16) % 12, static_cast<char>('a' + (state >> 8) % 26));
    });
  }

  // `bytes` characters of `pattern` over and over, without a separator.
  const std::string& repeated(const std::string& pattern, std::int64_t bytes) {
    const std::string name = "repeated-" + pattern + "-" + std::to_string(bytes);
    auto found = others_.find(name);
    if (found != others_.end()) return found->second;
    std::string path = (folder_ / name).string();
    std::string content;
    while (static_cast<std::int64_t>(content.size()) < bytes) content += pattern;
    content.resize(static_cast<std::size_t>(bytes));
    std::ofstream(path, std::ios::binary) << content;
    return others_.emplace(name, path).first->second;
  }

  // Lines of 0 to 119 characters, every seventh ended by a carriage return
  // and a line feed, the rest by a line feed.
  const std::string& text() {
    if (!text_.empty()) return text_;
    text_ = (folder_ / "text").string();
    std::ofstream out(text_, std::ios::binary);
    std::uint32_t state = 678;
    std::string chunk;
    std::size_t written = 0;
    for (int line = 0; written < (64u << 20); ++line) {
      state = state * 1103515245u + 12345u;
      chunk.append((state >> 16) % 120, static_cast<char>('a' + line % 26));
      chunk += line % 7 == 0 ? "\r\n" : "\n";
      if (chunk.size() > (1 << 20)) {
        written += chunk.size();
        out << chunk;
        chunk.clear();
      }
    }
    out << chunk;
    return text_;
  }

 private:
  DataFiles()
      : folder_(std::filesystem::temp_directory_path() /
                ("velkshim-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {
    std::filesystem::create_directories(folder_);
  }

  template <class Item>
  const std::string& list(const char* kind, std::int64_t count, Item item) {
    const std::string name = std::string(kind) + "-" + std::to_string(count);
    auto found = others_.find(name);
    if (found != others_.end()) return found->second;
    std::string path = (folder_ / name).string();
    std::ofstream out(path, std::ios::binary);
    std::uint32_t state = 12345;
    std::string chunk;
    for (std::int64_t i = 0; i < count; ++i) {
      state = state * 1103515245u + 12345u;
      chunk += item(state);
      chunk += (i % 10 == 9) ? '\n' : ' ';
      if (chunk.size() > (1 << 20)) {
        out << chunk;
        chunk.clear();
      }
    }
    out << chunk;
    return others_.emplace(name, path).first->second;
  }

  std::filesystem::path folder_;
  std::map<std::int64_t, std::string> integers_;
  std::map<std::string, std::string> others_;
  std::string text_;
};

void BM_ModuleFscanfIntegers(benchmark::State& state) {
  const Velkshim& api = velkshim();
  const std::string& path = DataFiles::get().integers(state.range(0));
  for (auto _ : state) {
    VelkFile* stream = api.fopen(path.c_str(), "r");
    std::int64_t count = 0, sum = 0;
    for (int value = 0; api.fscanf(stream, "%d", &value) == 1; ++count) sum += value;
    api.fclose(stream);
    benchmark::DoNotOptimize(sum);
    if (count != state.range(0)) state.SkipWithError("wrong count of integers");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HostFscanfIntegers(benchmark::State& state) {
  const std::string& path = DataFiles::get().integers(state.range(0));
  for (auto _ : state) {
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    std::int64_t count = 0, sum = 0;
    for (int value = 0; std::fscanf(stream, "%d", &value) == 1; ++count) sum += value;
    std::fclose(stream);
    benchmark::DoNotOptimize(sum);
    if (count != state.range(0)) state.SkipWithError("wrong count of integers");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One target for every format below.
union Target {
  int integer;
  double real;
  char word[64];
};

struct ScanCase {
  const char* format;
  const std::string& (*file)(std::int64_t size);
};

std::int64_t module_scan_all(const char* path, const char* format) {
  const Velkshim& api = velkshim();
  Target target{};
  VelkFile* stream = api.fopen(path, "r");
  std::int64_t count = 0;
  while (api.fscanf(stream, format, &target) == 1) ++count;
  api.fclose(stream);
  return count;
}

std::int64_t host_scan_all(const char* path, const char* format) {
  Target target{};
  std::FILE* stream = std::fopen(path, "rb");
  std::int64_t count = 0;
  while (std::fscanf(stream, format, &target) == 1) ++count;
  std::fclose(stream);
  return count;
}

const ScanCase kDoubles{"%lf", [](std::int64_t n) -> const std::string& { return DataFiles::get().doubles(n); }};
const ScanCase kWords{"%63s", [](std::int64_t n) -> const std::string& { return DataFiles::get().words(n); }};
const ScanCase kHexRun{"%2x", [](std::int64_t n) -> const std::string& {
                         return DataFiles::get().repeated("0123456789abcdef", n);
                       }};
const ScanCase kDigitLetter{"%d%*c",
                            [](std::int64_t n) -> const std::string& { return DataFiles::get().repeated("7a", n); }};

// Every call takes one item; the module and the host must agree on how many.
template <std::int64_t (*ScanAll)(const char*, const char*)>
void BM_Scan(benchmark::State& state, const ScanCase& c) {
  const std::string& path = c.file(state.range(0));
  const std::int64_t expected = host_scan_all(path.c_str(), c.format);
  for (auto _ : state) {
    if (ScanAll(path.c_str(), c.format) != expected) state.SkipWithError("not the host's count of items");
  }
  state.SetItemsProcessed(state.iterations() * expected);
}

void BM_ModuleScan(benchmark::State& state, const ScanCase& c) { BM_Scan<module_scan_all>(state, c); }
void BM_HostScan(benchmark::State& state, const ScanCase& c) { BM_Scan<host_scan_all>(state, c); }

// The module over the 1x and the 10x file in one measurement: "ratio" is
// how much longer the 10x file takes at best; linear is at most 11.
void BM_ModuleLinearity(benchmark::State& state, const ScanCase& c) {
  const std::string& small = c.file(state.range(0));
  const std::string& large = c.file(10 * state.range(0));
  double best_small = 1e9, best_large = 1e9;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    module_scan_all(small.c_str(), c.format);
    auto t1 = std::chrono::steady_clock::now();
    module_scan_all(large.c_str(), c.format);
    auto t2 = std::chrono::steady_clock::now();
    best_small = std::min(best_small, std::chrono::duration<double>(t1 - t0).count());
    best_large = std::min(best_large, std::chrono::duration<double>(t2 - t1).count());
  }
  const double ratio = best_large / best_small;
  state.counters["ratio"] = ratio;
  if (ratio > 11) state.SkipWithError(("the 10x file takes " + std::to_string(ratio) + " times as long").c_str());
}

// The floor of a call: one system scan of the window a call starts with
// (the next 64 bytes, as the module copies them), the format followed by a
// count of what it took. "fscanf per item" is the module beside it.
void BM_WindowScan(benchmark::State& state, const ScanCase& c) {
  std::ifstream in(c.file(state.range(0)), std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string counted = std::string(c.format) + "%n";
  std::int64_t items = 0;
  for (auto _ : state) {
    Target target{};
    char window[65];
    items = 0;
    for (std::size_t at = 0; at < data.size();) {
      const std::size_t n = std::min<std::size_t>(64, data.size() - at);
      std::memcpy(window, data.data() + at, n);
      window[n] = 0;
      int taken = -1;
      if (std::sscanf(window, counted.c_str(), &target, &taken) != 1 || taken <= 0) break;
      at += static_cast<std::size_t>(taken);
      ++items;
    }
    benchmark::DoNotOptimize(target);
  }
  state.SetItemsProcessed(state.iterations() * items);
}

void BM_ModuleScanPerItem(benchmark::State& state, const ScanCase& c) {
  const std::string& path = c.file(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(module_scan_all(path.c_str(), c.format));
}

const ScanCase kIntegers{"%d", [](std::int64_t n) -> const std::string& { return DataFiles::get().integers(n); }};

// Linearity beside the host scanner: every call of a loop over the whole
// file, a byte stepped over where a call takes nothing, over the data once
// and ten times over. The "ratio" counter is the 10x time over the 1x time
// at best; the table at the end sets the module's beside the host's.
struct LinearCase {
  const char* format;
  const char* unit;
};

std::int64_t module_loop(const char* path, const char* format) {
  const Velkshim& api = velkshim();
  alignas(long double) char targets[4][64];
  VelkFile* stream = api.fopen(path, "r");
  std::int64_t calls = 0;
  for (; api.feof(stream) == 0; ++calls)
    if (api.fscanf(stream, format, targets[0], targets[1], targets[2], targets[3]) <= 0) api.fgetc(stream);
  api.fclose(stream);
  return calls;
}

std::int64_t host_loop(const char* path, const char* format) {
  alignas(long double) char targets[4][64];
  std::FILE* stream = std::fopen(path, "rb");
  std::int64_t calls = 0;
  for (;; ++calls) {
    const int got = std::fscanf(stream, format, targets[0], targets[1], targets[2], targets[3]);
    if (got == EOF || (got == 0 && std::fgetc(stream) == EOF)) break;
  }
  std::fclose(stream);
  return calls;
}

template <std::int64_t (*Loop)(const char*, const char*)>
void BM_Linearity(benchmark::State& state, LinearCase c) {
  const std::int64_t units = state.range(0);
  const std::string unit = c.unit;
  const std::string& small = DataFiles::get().repeated(unit, units * static_cast<std::int64_t>(unit.size()));
  const std::string& large = DataFiles::get().repeated(unit, 10 * units * static_cast<std::int64_t>(unit.size()));
  double best_small = 1e9, best_large = 1e9;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Loop(small.c_str(), c.format);
    auto t1 = std::chrono::steady_clock::now();
    Loop(large.c_str(), c.format);
    auto t2 = std::chrono::steady_clock::now();
    best_small = std::min(best_small, std::chrono::duration<double>(t1 - t0).count());
    best_large = std::min(best_large, std::chrono::duration<double>(t2 - t1).count());
  }
  state.counters["ratio"] = best_large / best_small;
}

constexpr LinearCase kLinearCases[] = {
    {"%d", "12 "},      {"%i%1d", "09"},  {"%i%c", "08"},    {"%i", "0x1f "},     {"%o", "0789"},
    {"%2x%u", "ab12 "}, {"%lf", "1.5 "},  {"%5lf", "1.25e3"}, {"%lf", "infx"},    {"%s", "word "},
    {"%3s", "abcdefg"}, {"%c", "ab"},     {"%4c", "abcdef"}, {"%[a-z]", "abc1"},  {"%[^\n]", "line\n"},
    {"%lc", "a\xe9"},   {"%3lc", "abc\xe9"}, {"%ls", "\xff "}, {"%l[a-z]", "B"}, {"x%d", "y5"},
};

void register_linearity() {
  for (const LinearCase& c : kLinearCases) {
    std::string shown = c.format + std::string(" over ") + c.unit;
    for (char& ch : shown)
      if (static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) > 126) ch = '?';
    benchmark::RegisterBenchmark(("linearity/" + shown + "/module").c_str(), BM_Linearity<module_loop>, c)
        ->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("linearity/" + shown + "/host").c_str(), BM_Linearity<host_loop>, c)
        ->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);
  }
}

const int kLinearityRegistered = (register_linearity(), 0);

void BM_ModuleFgets(benchmark::State& state) {
  const Velkshim& api = velkshim();
  const std::string& path = DataFiles::get().text();
  char line[kLineBuffer];
  for (auto _ : state) {
    VelkFile* stream = api.fopen(path.c_str(), "r");
    std::int64_t lines = 0;
    while (api.feof(stream) == 0) {
      api.fgets(line, kLineBuffer, stream);
      ++lines;
    }
    api.fclose(stream);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_HostFgets(benchmark::State& state) {
  const std::string& path = DataFiles::get().text();
  char line[kLineBuffer];
  for (auto _ : state) {
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    std::int64_t lines = 0;
    while (std::fgets(line, kLineBuffer, stream) != nullptr) ++lines;
    std::fclose(stream);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// The same lines with the file already open: only the line reads are timed.
void BM_ModuleFgetsAfterOpen(benchmark::State& state) {
  const Velkshim& api = velkshim();
  const std::string& path = DataFiles::get().text();
  char line[kLineBuffer];
  VelkFile* stream = api.fopen(path.c_str(), "r");
  for (auto _ : state) {
    api.fseek(stream, 0, SEEK_SET);
    std::int64_t lines = 0;
    while (api.feof(stream) == 0) {
      api.fgets(line, kLineBuffer, stream);
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
  api.fclose(stream);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_HostFgetsAfterOpen(benchmark::State& state) {
  const std::string& path = DataFiles::get().text();
  char line[kLineBuffer];
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  for (auto _ : state) {
    std::rewind(stream);
    std::int64_t lines = 0;
    while (std::fgets(line, kLineBuffer, stream) != nullptr) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  std::fclose(stream);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// Opening the 64 MiB text and closing it again, beside the plainest way of
// taking a file into memory: one read into a fresh heap block.
void BM_ModuleFopen(benchmark::State& state) {
  const Velkshim& api = velkshim();
  const std::string& path = DataFiles::get().text();
  for (auto _ : state) {
    VelkFile* stream = api.fopen(path.c_str(), "r");
    benchmark::DoNotOptimize(stream);
    api.fclose(stream);
  }
}

void BM_HostReadIntoMalloc(benchmark::State& state) {
  const std::string& path = DataFiles::get().text();
  for (auto _ : state) {
    int fd = open(path.c_str(), O_RDONLY);
    struct stat facts {};
    fstat(fd, &facts);
    const auto size = static_cast<std::size_t>(facts.st_size);
    auto* block = static_cast<char*>(std::malloc(size));
    std::size_t done = 0;
    for (ssize_t got = 1; done < size && got > 0; done += static_cast<std::size_t>(got > 0 ? got : 0))
      got = read(fd, block + done, size - done);
    benchmark::DoNotOptimize(block);
    std::free(block);
    close(fd);
    if (done != size) state.SkipWithError("short read");
  }
}

BENCHMARK(BM_ModuleFscanfIntegers)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostFscanfIntegers)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModuleFscanfIntegers)->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostFscanfIntegers)->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleScan, Doubles, kDoubles)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostScan, Doubles, kDoubles)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleScan, Words, kWords)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostScan, Words, kWords)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleScan, HexRun, kHexRun)->Arg(160000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostScan, HexRun, kHexRun)->Arg(160000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleScan, DigitLetter, kDigitLetter)->Arg(160000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostScan, DigitLetter, kDigitLetter)->Arg(160000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleLinearity, HexRun, kHexRun)->Arg(160000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleLinearity, DigitLetter, kDigitLetter)->Arg(160000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleScanPerItem, Integers, kIntegers)->Name("fscanf/%d 1M/module")->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowScan, Integers, kIntegers)->Name("fscanf/%d 1M/one scan of its window")->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleScanPerItem, Doubles, kDoubles)->Name("fscanf/%lf 1M/module")->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowScan, Doubles, kDoubles)->Name("fscanf/%lf 1M/one scan of its window")->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleScanPerItem, Words, kWords)->Name("fscanf/%63s 1M/module")->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowScan, Words, kWords)->Name("fscanf/%63s 1M/one scan of its window")->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModuleFgets)->Name("fgets/64 MiB end to end/module")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostFgets)->Name("fgets/64 MiB end to end/host")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModuleFgetsAfterOpen)->Name("fgets/64 MiB lines after open/module")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostFgetsAfterOpen)->Name("fgets/64 MiB lines after open/host")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModuleFopen)->Name("fopen/64 MiB/module")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostReadIntoMalloc)->Name("fopen/64 MiB/host read into malloc")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
