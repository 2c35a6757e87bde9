// Threads that each read their own stream may call the module at the same
// time: every scan must store into its own caller's targets and read its own
// stream exactly as it would alone.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "module_stream.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <thread>
#endif

namespace {

using velk_test::ModuleStream;

#ifdef _WIN32
// The system's own threads, as a program of the system makes them.
template <class Body>
DWORD WINAPI thread_entry(LPVOID body) {
  (*static_cast<Body*>(body))();
  return 0;
}

template <class Body>
void run_together(Body& first, Body& second) {
  LPTHREAD_START_ROUTINE entry = thread_entry<Body>;
  HANDLE threads[] = {CreateThread(nullptr, 0, entry, &first, 0, nullptr),
                      CreateThread(nullptr, 0, entry, &second, 0, nullptr)};
  ASSERT_NE(threads[0], nullptr);
  ASSERT_NE(threads[1], nullptr);
  WaitForMultipleObjects(2, threads, TRUE, INFINITE);
  CloseHandle(threads[0]);
  CloseHandle(threads[1]);
}
#else
template <class Body>
void run_together(Body& first, Body& second) {
  std::thread a(std::ref(first));
  std::thread b(std::ref(second));
  a.join();
  b.join();
}
#endif

constexpr int kLines = 100000;

std::string int_pairs() {
  std::string text;
  char line[32];
  for (int i = 0; i < kLines; ++i) text.append(line, std::snprintf(line, sizeof line, "%d %d\n", i, -3 * i));
  return text;
}

std::string word_doubles() {
  std::string text;
  char line[32];
  for (int i = 0; i < kLines; ++i) text.append(line, std::snprintf(line, sizeof line, "w%d %d.5\n", i, i));
  return text;
}

// Each body counts the lines that scanned to what was written; a scan that
// used the other thread's form or targets shows as a wrong count (or a
// crash).
struct Scanner {
  VelkFile* stream;
  bool words;
  std::atomic<int>* waiting;
  int good = 0;

  void operator()() {
    const Velkshim& api = velkshim();
    // Both start scanning together, so that their calls overlap.
    waiting->fetch_sub(1);
    while (waiting->load() > 0) {
    }
    for (int i = 0; i < kLines; ++i) {
      if (words) {
        char word[32] = {};
        char expected[32];
        std::snprintf(expected, sizeof expected, "w%d", i);
        double value = 0;
        if (api.fscanf(stream, "%31s %lf", word, &value) == 2 && std::strcmp(word, expected) == 0 && value == i + 0.5)
          ++good;
      } else {
        int a = 0, b = 0;
        if (api.fscanf(stream, "%d %d", &a, &b) == 2 && a == i && b == -3 * i) ++good;
      }
    }
  }
};

TEST(Threads, TwoStreamsScannedAtOnceEachGetTheirOwnValues) {
  ModuleStream ints(int_pairs());
  ModuleStream words(word_doubles());
  ASSERT_NE(ints.get(), nullptr);
  ASSERT_NE(words.get(), nullptr);
  std::atomic<int> waiting{2};
  Scanner first{ints.get(), false, &waiting};
  Scanner second{words.get(), true, &waiting};
  run_together(first, second);
  EXPECT_EQ(first.good, kLines);
  EXPECT_EQ(second.good, kLines);
  const Velkshim& api = velkshim();
  EXPECT_EQ(api.fgetc(ints.get()), '\n');
  EXPECT_EQ(api.fgetc(words.get()), '\n');
  EXPECT_EQ(api.fgetc(ints.get()), EOF);
}

}  // namespace
