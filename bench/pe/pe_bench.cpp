// The module beside the Windows C runtime (msvcrt.dll) in one process, run
// by hand under Wine: fgets over a 64 MiB text, fscanf "%d" over a million
// integers, atof and strtod, vsnprintf, strchr. The two sides run in turns,
// several times; the table gives the median of each and their ratio.
//
// The module's exports are imported by name (LoadLibrary/GetProcAddress),
// msvcrt's through this program's own import table; each reference function
// is checked to lie in msvcrt.dll, so no replacement takes its place.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "module.h"

namespace {

double now_ms() {
  static const double ticks_per_ms = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / ticks_per_ms;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t mid = values.size() / 2;
  return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A result both sides must agree on, so that neither is timed doing less.
using Run = std::function<std::int64_t()>;

struct Case {
  std::string name;
  Run module;
  Run reference;
  int runs;
  // The module's conversion scales by one multiplication per decimal place,
  // so its last bit may differ from msvcrt's; compare_conversions says where.
  bool must_agree = true;
};

bool measure(const Case& c) {
  std::vector<double> module_ms, reference_ms;
  std::int64_t module_result = 0, reference_result = 0;
  for (int run = 0; run < c.runs; ++run) {
    double start = now_ms();
    module_result = c.module();
    double middle = now_ms();
    reference_result = c.reference();
    double end = now_ms();
    module_ms.push_back(middle - start);
    reference_ms.push_back(end - middle);
  }
  double m = median(module_ms), r = median(reference_ms);
  std::printf("%-34s %10.3f %10.3f %8.2f\n", c.name.c_str(), m, r, m / r);
  if (c.must_agree && module_result != reference_result) {
    std::printf("  results differ: module %lld, msvcrt %lld\n", static_cast<long long>(module_result),
                static_cast<long long>(reference_result));
    return false;
  }
  return true;
}

std::string module_of(const void* address) {
  HMODULE owner = nullptr;
  char path[MAX_PATH] = "";
  if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCSTR>(address), &owner))
    GetModuleFileNameA(owner, path, MAX_PATH);
  std::string name(path);
  std::size_t slash = name.find_last_of("\\/");
  name = slash == std::string::npos ? name : name.substr(slash + 1);
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name;
}

// The files, in the temporary folder, removed at the end.
struct DataFiles {
  std::string text, integers;

  DataFiles() {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::string base = std::string(folder) + "velkshim-pe-bench-" + std::to_string(GetCurrentProcessId());
    text = base + "-text";
    integers = base + "-integers";
    // Lines of 0 to 119 characters, every seventh ended by CR LF.
    std::FILE* out = std::fopen(text.c_str(), "wb");
    std::uint32_t state = 678;
    std::string chunk;
    for (std::size_t written = 0, line = 0; written < (64u << 20); ++line) {
      state = state * 1103515245u + 12345u;
      chunk.append((state >> 16) % 120, static_cast<char>('a' + line % 26));
      chunk += line % 7 == 0 ? "\r\n" : "\n";
      if (chunk.size() > (1 << 20)) {
        written += std::fwrite(chunk.data(), 1, chunk.size(), out);
        chunk.clear();
      }
    }
    std::fwrite(chunk.data(), 1, chunk.size(), out);
    std::fclose(out);
    out = std::fopen(integers.c_str(), "wb");
    state = 12345;
    chunk.clear();
    for (int i = 0; i < 1000000; ++i) {
      state = state * 1103515245u + 12345u;
      chunk += std::to_string(static_cast<int>(state >> 8) % 2000001 - 1000000);
      chunk += i % 10 == 9 ? '\n' : ' ';
    }
    std::fwrite(chunk.data(), 1, chunk.size(), out);
    std::fclose(out);
  }

  ~DataFiles() {
    std::remove(text.c_str());
    std::remove(integers.c_str());
  }
};

// msvcrt's functions, read from this program's import address table (the
// import library's __imp_ slots): the MinGW headers would otherwise route
// some of these names to replacements linked into the program. msvcrt.dll
// has no vsnprintf; its _vsnprintf differs only when the text does not fit.
extern "C" {
extern std::FILE*(__cdecl* _imp__fopen)(const char*, const char*);
extern int(__cdecl* _imp__fclose)(std::FILE*);
extern char*(__cdecl* _imp__fgets)(char*, int, std::FILE*);
extern int(__cdecl* _imp__fscanf)(std::FILE*, const char*, ...);
extern double(__cdecl* _imp__atof)(const char*);
extern double(__cdecl* _imp__strtod)(const char*, char**);
extern int(__cdecl* _imp___vsnprintf)(char*, std::size_t, const char*, va_list);
extern char*(__cdecl* _imp__strchr)(const char*, int);
}

struct Reference {
  decltype(_imp__fopen) fopen = _imp__fopen;
  decltype(_imp__fclose) fclose = _imp__fclose;
  decltype(_imp__fgets) fgets = _imp__fgets;
  decltype(_imp__fscanf) fscanf = _imp__fscanf;
  decltype(_imp__atof) atof = _imp__atof;
  decltype(_imp__strtod) strtod = _imp__strtod;
  decltype(_imp___vsnprintf) vsnprintf = _imp___vsnprintf;
  decltype(_imp__strchr) strchr = _imp__strchr;
};

int format(velk_test::Formatter formatter, char* buffer, std::size_t size, const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  int length = formatter(buffer, size, pattern, args);
  va_end(args);
  return length;
}

const char* const kDecimals[] = {"123", "-2.5", "3.14159265358979", "6.02214076e23", "0.000125", "-1e-7", "42.0"};

// Sum of the doubles' bits: the values are used, and are the same each run.
template <typename Convert>
std::int64_t convert_all(Convert convert, int rounds) {
  std::uint64_t sum = 0;
  for (int round = 0; round < rounds; ++round)
    for (const char* text : kDecimals) {
      double value = convert(text);
      std::uint64_t bits;
      std::memcpy(&bits, &value, sizeof bits);
      sum += bits;
    }
  return static_cast<std::int64_t>(sum);
}

// Lengths of all the texts made, and a checksum of the last one.
std::int64_t format_all(velk_test::Formatter formatter, int rounds, int which) {
  static const std::string text(300, 'x');
  char buffer[512];
  std::int64_t total = 0;
  for (int round = 0; round < rounds; ++round) {
    if (which == 0) total += format(formatter, buffer, sizeof buffer, "%d", 123456 + round % 7);
    if (which == 1) total += format(formatter, buffer, sizeof buffer, "%s", text.c_str());
    if (which == 2) total += format(formatter, buffer, sizeof buffer, "%d-%s-%.3f", round % 1000, "abc", 2.71828);
  }
  for (const char* c = buffer; *c != 0; ++c) total = total * 31 + *c;
  return total;
}

}  // namespace

// Where msvcrt's conversion gives another double than the module's.
void compare_conversions(const Velkshim& api, const Reference& ref) {
  for (const char* text : kDecimals) {
    double module = api.strtod(text, nullptr), reference = ref.strtod(text, nullptr);
    if (std::memcmp(&module, &reference, sizeof module) != 0)
      std::printf("note: \"%s\" converts to %.17g in the module, %.17g in msvcrt\n", text, module, reference);
  }
}

int main() {
  const Velkshim& api = velkshim();
  const Reference ref;
  auto code = [](auto function) { return reinterpret_cast<const void*>(function); };
  const std::pair<const char*, const void*> references[] = {
      {"fopen", code(ref.fopen)},   {"fclose", code(ref.fclose)},   {"fgets", code(ref.fgets)},
      {"fscanf", code(ref.fscanf)}, {"atof", code(ref.atof)},       {"strtod", code(ref.strtod)},
      {"_vsnprintf", code(ref.vsnprintf)}, {"strchr", code(ref.strchr)}};
  bool ok = true;
  for (const auto& [name, address] : references) {
    std::string owner = module_of(address);
    if (owner != "msvcrt.dll") {
      std::printf("the reference %s lies in %s, not in msvcrt.dll\n", name, owner.empty() ? "?" : owner.c_str());
      ok = false;
    }
  }
  if (!ok) return 2;

  DataFiles files;
  const std::string long_text = std::string(4000, 'a') + "b";
  constexpr int kLine = 256;
  const int small_runs = 15, file_runs = 7;
  std::vector<Case> cases = {
      {"fgets, 64 MiB, open to close",
       [&] {
         char line[kLine];
         VelkFile* stream = api.fopen(files.text.c_str(), "r");
         std::int64_t lines = 0;
         // The module's fgets never returns null: the end shows in feof.
         for (; api.feof(stream) == 0; ++lines) api.fgets(line, kLine, stream);
         api.fclose(stream);
         return lines;
       },
       [&] {
         char line[kLine];
         std::FILE* stream = ref.fopen(files.text.c_str(), "rb");
         std::int64_t lines = 0;
         while (ref.fgets(line, kLine, stream) != nullptr) ++lines;
         ref.fclose(stream);
         return lines;
       },
       file_runs},
      {"fscanf %d, 1M integers",
       [&] {
         VelkFile* stream = api.fopen(files.integers.c_str(), "r");
         std::int64_t sum = 0;
         for (int value = 0; api.fscanf(stream, "%d", &value) == 1;) sum += value;
         api.fclose(stream);
         return sum;
       },
       [&] {
         std::FILE* stream = ref.fopen(files.integers.c_str(), "rb");
         std::int64_t sum = 0;
         for (int value = 0; ref.fscanf(stream, "%d", &value) == 1;) sum += value;
         ref.fclose(stream);
         return sum;
       },
       file_runs},
      {"atof, 7 texts x 20000", [&] { return convert_all(api.atof, 20000); },
       [&] { return convert_all(ref.atof, 20000); }, small_runs, false},
      {"strtod, 7 texts x 20000",
       [&] { return convert_all([&](const char* t) { return api.strtod(t, nullptr); }, 20000); },
       [&] { return convert_all([&](const char* t) { return ref.strtod(t, nullptr); }, 20000); }, small_runs,
       false},
      {"vsnprintf \"%d\" x 100000", [&] { return format_all(api.vsnprintf, 100000, 0); },
       [&] { return format_all(ref.vsnprintf, 100000, 0); }, small_runs},
      {"vsnprintf 300-char \"%s\" x 100000", [&] { return format_all(api.vsnprintf, 100000, 1); },
       [&] { return format_all(ref.vsnprintf, 100000, 1); }, small_runs},
      {"vsnprintf \"%d-%s-%.3f\" x 100000", [&] { return format_all(api.vsnprintf, 100000, 2); },
       [&] { return format_all(ref.vsnprintf, 100000, 2); }, small_runs},
      {"strchr, 4000 bytes x 10000",
       [&] {
         std::int64_t at = 0;
         for (int i = 0; i < 10000; ++i) at += api.strchr(long_text.c_str(), 'b') - long_text.c_str();
         return at;
       },
       [&] {
         std::int64_t at = 0;
         for (int i = 0; i < 10000; ++i) at += ref.strchr(long_text.c_str(), 'b') - long_text.c_str();
         return at;
       },
       small_runs},
  };
  compare_conversions(api, ref);
  std::printf("%-34s %10s %10s %8s\n", "case (medians)", "module ms", "msvcrt ms", "ratio");
  for (const Case& c : cases) ok = measure(c) && ok;
  return ok ? 0 : 1;
}
