// Numbers and strings beside the host C library in the same run: decimal
// text to double, the remainder, the generator, and the string helpers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "module.h"

namespace {

const char* const kDecimals[] = {"123", "-2.5", "3.14159265358979", "6.02214076e23", "0.000125", "-1e-7", "42.0"};

void atof_module(benchmark::State& state) {
  const Velkshim& api = velkshim();
  for (auto _ : state)
    for (const char* text : kDecimals) benchmark::DoNotOptimize(api.atof(text));
}

void atof_host(benchmark::State& state) {
  for (auto _ : state)
    for (const char* text : kDecimals) benchmark::DoNotOptimize(std::atof(text));
}

template <double (*Fmod)(double, double)>
void fmod_loop(benchmark::State& state) {
  double x = 12345.678;
  for (auto _ : state) {
    for (double y = 1.5; y < 100; y += 7.25) benchmark::DoNotOptimize(Fmod(x, y));
    benchmark::ClobberMemory();
  }
}

double host_fmod(double x, double y) { return std::fmod(x, y); }
double module_fmod(double x, double y) { return velkshim().fmod(x, y); }

void rand_module(benchmark::State& state) {
  const Velkshim& api = velkshim();
  for (auto _ : state) benchmark::DoNotOptimize(api.rand());
}

void rand_host(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(std::rand());
}

const std::string& long_text() {
  static const std::string text = std::string(4000, 'a') + "b";
  return text;
}

void strchr_module(benchmark::State& state) {
  const Velkshim& api = velkshim();
  for (auto _ : state) benchmark::DoNotOptimize(api.strchr(long_text().c_str(), 'b'));
}

void strchr_host(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(std::strchr(long_text().c_str(), 'b'));
}

void strdup_module(benchmark::State& state) {
  const Velkshim& api = velkshim();
  for (auto _ : state) std::free(api.strdup(long_text().c_str()));
}

void strdup_host(benchmark::State& state) {
  for (auto _ : state) std::free(strdup(long_text().c_str()));
}

// Forty pieces of 100 bytes appended one after another to a growing text.
template <char* (*Strncat)(char*, const char*, std::size_t)>
void strncat_pieces(benchmark::State& state) {
  static const std::string piece(100, 'p');
  static char text[40 * 100 + 1];
  for (auto _ : state) {
    text[0] = '\0';
    for (int i = 0; i < 40; ++i) benchmark::DoNotOptimize(Strncat(text, piece.c_str(), piece.size()));
  }
}

char* host_strncat(char* destination, const char* source, std::size_t n) { return std::strncat(destination, source, n); }
char* module_strncat(char* destination, const char* source, std::size_t n) {
  return velkshim().strncat(destination, source, n);
}

}  // namespace

BENCHMARK(atof_module)->Name("atof/7 texts/module");
BENCHMARK(atof_host)->Name("atof/7 texts/host");
BENCHMARK(fmod_loop<module_fmod>)->Name("fmod/14 divisors/module");
BENCHMARK(fmod_loop<host_fmod>)->Name("fmod/14 divisors/host");
BENCHMARK(rand_module)->Name("rand/module");
BENCHMARK(rand_host)->Name("rand/host");
BENCHMARK(strchr_module)->Name("strchr/4000 bytes/module");
BENCHMARK(strchr_host)->Name("strchr/4000 bytes/host");
BENCHMARK(strncat_pieces<module_strncat>)->Name("strncat/40x100 bytes/module");
BENCHMARK(strncat_pieces<host_strncat>)->Name("strncat/40x100 bytes/host");
BENCHMARK(strdup_module)->Name("strdup/4000 bytes/module");
BENCHMARK(strdup_host)->Name("strdup/4000 bytes/host");
