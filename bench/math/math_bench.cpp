// The kit's math functions (renamed velk_*) beside the host's libm: each
// over the same 4096 arguments of its usual range, seven rounds interleaved
// so both meet the same noise; prints the median time per call of each side
// and their ratio beside the goal of 1.5.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

extern "C" {
// The errno of the kit's units, which the support library defines.
int _velk_errno;
double velk_sqrt(double);
double velk_floor(double);
double velk_exp(double);
double velk_log(double);
double velk_pow(double, double);
double velk_sin(double);
double velk_cos(double);
double velk_atan2(double, double);
double velk_tan(double);
double velk_erf(double);
double velk_tgamma(double);
double velk_fmod(double, double) __asm__("_velk_fmod");
double velk_fma(double, double, double);
double velk_asin(double);
double velk_acos(double);
double velk_atan(double);
double velk_log2(double);
double velk_sinh(double);
double velk_cosh(double);
double velk_asinh(double);
double velk_acosh(double);
double velk_hypot(double, double);
}

namespace {

constexpr int kArguments = 4096;
constexpr int kRounds = 7;
constexpr double kGoal = 1.5;

// Times f, whose calls the compiler sees (a lambda's type), so both sides
// pay a direct call and nothing more.
template <typename F>
double time_once(F f, const std::vector<double>& x, const std::vector<double>& y, int repeat) {
  volatile double sink = 0;
  auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < repeat; ++r) {
    double sum = 0;
    for (int i = 0; i < kArguments; ++i) sum += f(x[i], y[i]);
    sink = sink + sum;
  }
  auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(end - start).count() / (static_cast<double>(repeat) * kArguments);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::mt19937_64 generator(42);
int over = 0;
// The functions named on the command line, or all.
std::vector<std::string> wanted;

// x from [low, high] (spread over the binades when the range is wide), y
// from [low2, high2].
template <typename Kit, typename Host>
void compare(const char* name, double low, double high, double low2, double high2, Kit kit_f, Host host_f) {
  if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) return;
  std::vector<double> x(kArguments), y(kArguments);
  const bool logarithmic = low > 0 && high / low > 1e6;
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < kArguments; ++i) {
    double u = unit(generator);
    x[i] = logarithmic ? low * std::pow(high / low, u) : low + (high - low) * u;
    y[i] = low2 + (high2 - low2) * unit(generator);
  }
  std::vector<double> kit, host;
  for (int round = 0; round < kRounds; ++round) {
    if (round % 2) {
      kit.push_back(time_once(kit_f, x, y, 50));
      host.push_back(time_once(host_f, x, y, 50));
    } else {
      host.push_back(time_once(host_f, x, y, 50));
      kit.push_back(time_once(kit_f, x, y, 50));
    }
  }
  const double k = median(kit), h = median(host), ratio = k / h;
  over += ratio > kGoal;
  std::printf("%-8s %12.2f %12.2f %7.2f %6.1f%s\n", name, k, h, ratio, kGoal, ratio > kGoal ? "  over" : "");
}

}  // namespace

int main(int argc, char** argv) {
  wanted.assign(argv + 1, argv + argc);
  std::printf("%-8s %12s %12s %7s %6s\n", "function", "kit ns/call", "libm ns/call", "ratio", "goal");
  compare("sqrt", 0, 1e6, 0, 0, [](double x, double) { return velk_sqrt(x); }, [](double x, double) { return std::sqrt(x); });
  compare("floor", -1e6, 1e6, 0, 0, [](double x, double) { return velk_floor(x); }, [](double x, double) { return std::floor(x); });
  compare("exp", -700, 700, 0, 0, [](double x, double) { return velk_exp(x); }, [](double x, double) { return std::exp(x); });
  compare("log", 1e-300, 1e300, 0, 0, [](double x, double) { return velk_log(x); }, [](double x, double) { return std::log(x); });
  compare("pow", 0, 100, -20, 20, [](double x, double y) { return velk_pow(x, y); }, [](double x, double y) { return std::pow(x, y); });
  compare("sin", -10, 10, 0, 0, [](double x, double) { return velk_sin(x); }, [](double x, double) { return std::sin(x); });
  compare("cos", -10, 10, 0, 0, [](double x, double) { return velk_cos(x); }, [](double x, double) { return std::cos(x); });
  compare("atan2", -10, 10, -10, 10, [](double x, double y) { return velk_atan2(x, y); }, [](double x, double y) { return std::atan2(x, y); });
  compare("tan", -10, 10, 0, 0, [](double x, double) { return velk_tan(x); }, [](double x, double) { return std::tan(x); });
  compare("fmod", -1e9, 1e9, 1, 100, [](double x, double y) { return velk_fmod(x, y); }, [](double x, double y) { return std::fmod(x, y); });
  compare("fma", -1e3, 1e3, -1e3, 1e3, [](double x, double y) { return velk_fma(x, y, x); }, [](double x, double y) { return std::fma(x, y, x); });
  compare("erf", -6, 6, 0, 0, [](double x, double) { return velk_erf(x); }, [](double x, double) { return std::erf(x); });
  compare("tgamma", 0.1, 170, 0, 0, [](double x, double) { return velk_tgamma(x); }, [](double x, double) { return std::tgamma(x); });
  compare("asin", -1, 1, 0, 0, [](double x, double) { return velk_asin(x); }, [](double x, double) { return std::asin(x); });
  compare("acos", -1, 1, 0, 0, [](double x, double) { return velk_acos(x); }, [](double x, double) { return std::acos(x); });
  compare("atan", -10, 10, 0, 0, [](double x, double) { return velk_atan(x); }, [](double x, double) { return std::atan(x); });
  compare("log2", 1e-300, 1e300, 0, 0, [](double x, double) { return velk_log2(x); }, [](double x, double) { return std::log2(x); });
  compare("sinh", -20, 20, 0, 0, [](double x, double) { return velk_sinh(x); }, [](double x, double) { return std::sinh(x); });
  compare("cosh", -20, 20, 0, 0, [](double x, double) { return velk_cosh(x); }, [](double x, double) { return std::cosh(x); });
  compare("asinh", -1e3, 1e3, 0, 0, [](double x, double) { return velk_asinh(x); }, [](double x, double) { return std::asinh(x); });
  compare("acosh", 1, 1e3, 0, 0, [](double x, double) { return velk_acosh(x); }, [](double x, double) { return std::acosh(x); });
  compare("hypot", -1e3, 1e3, -1e3, 1e3, [](double x, double y) { return velk_hypot(x, y); }, [](double x, double y) { return std::hypot(x, y); });
  return over != 0;
}
