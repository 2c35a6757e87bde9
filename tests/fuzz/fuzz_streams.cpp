// A file image and a sequence of reads and seeks from the input, run through
// the module and through a plain byte-at-a-time model of the stream rules;
// every result, every byte delivered and the end flag must agree.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "module.h"

namespace {

struct Model {
  std::string data;
  size_t position = 0;

  bool at_end() const { return position >= data.size(); }
  int getc() { return at_end() ? -1 : static_cast<unsigned char>(data[position++]); }

  void gets(std::vector<char>& buffer, int n) {
    if (n <= 0) return;
    int i = 0;
    while (i < n - 1 && !at_end()) {
      char c = data[position++];
      if (c == '\r') continue;
      if (c == '\n') break;
      buffer[static_cast<size_t>(i++)] = c;
    }
    buffer[static_cast<size_t>(i)] = 0;
  }

  size_t read(char* out, size_t size, size_t count) {
    if (size == 0) return 0;
    size_t whole = (data.size() - position) / size;
    size_t k = whole < count ? whole : count;
    std::memcpy(out, data.data() + position, k * size);
    position += k * size;
    return k;
  }

  int seek(long offset, int whence) {
    long long base = whence == 0 ? 0 : whence == 1 ? static_cast<long long>(position) : static_cast<long long>(data.size());
    if (whence < 0 || whence > 2) return 1;
    long long target = base + offset;
    position = target < 0 ? 0 : target > static_cast<long long>(data.size()) ? data.size() : static_cast<size_t>(target);
    return 0;
  }
};

[[noreturn]] void mismatch(const char* what) {
  std::fprintf(stderr, "module and model differ: %s\n", what);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider in(bytes, size);
  Model model;
  model.data = in.ConsumeRandomLengthString(256);

  static const std::string path = "/tmp/velkshim-fuzz-streams-" + std::to_string(getpid());
  FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(model.data.data(), 1, model.data.size(), out);
  std::fclose(out);

  const Velkshim& api = velkshim();
  VelkFile* stream = api.fopen(path.c_str(), "r");
  if (stream == nullptr) mismatch("fopen");
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
      case 0:
        if (api.fgetc(stream) != model.getc()) mismatch("fgetc");
        break;
      case 1: {
        int n = in.ConsumeIntegralInRange<int>(-1, 40);
        std::vector<char> ours(48, '\x55'), theirs(48, '\x55');
        if (api.fgets(ours.data(), n, stream) != ours.data()) mismatch("fgets result");
        model.gets(theirs, n);
        if (ours != theirs) mismatch("fgets text");
        break;
      }
      case 2: {
        size_t item = in.ConsumeIntegralInRange<size_t>(0, 9);
        size_t count = in.ConsumeIntegralInRange<size_t>(0, 40);
        std::vector<char> ours(400, 0), theirs(400, 0);
        if (api.fread(ours.data(), item, count, stream) != model.read(theirs.data(), item, count)) mismatch("fread count");
        if (ours != theirs) mismatch("fread bytes");
        break;
      }
      case 3: {
        long offset = in.ConsumeIntegralInRange<long>(-300, 300);
        int whence = in.ConsumeIntegralInRange<int>(-1, 3);
        if (api.fseek(stream, offset, whence) != model.seek(offset, whence)) mismatch("fseek");
        break;
      }
    }
    if (api.feof(stream) != (model.at_end() ? 1 : 0)) mismatch("feof");
  }
  api.fclose(stream);
  return 0;
}
