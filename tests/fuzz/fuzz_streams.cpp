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

#include "draw.h"
#include "module.h"

namespace {

// Position never passes the end of data: getc and gets stop there, read takes whole items that
// fit, and seek clamps. The subtraction in read relies on this, as it would wrap otherwise.
struct Model {
  std::string data;
  size_t position = 0;

  bool at_end() const { return position >= data.size(); }
  // The cast keeps a 0xff byte as 255, distinct from the -1 returned at the end.
  int getc() { return at_end() ? -1 : static_cast<unsigned char>(data[position++]); }

  // Carriage returns are dropped without using up room, and a newline is consumed but not stored.
  // With n = 4, "a\r\nb" gives "a" and leaves the position at 'b'. At the end of data the text is
  // empty.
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

  // A partial item stays unread: with 10 bytes left, size 4 and count 5 return 2 and leave 2
  // bytes.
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
    // Out-of-range targets are clamped and still succeed: offset -300 from position 10 lands on 0.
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
  const velk_fuzz::StreamsInput input = velk_fuzz::draw_streams(in);
  velk_fuzz::record(velk_fuzz::describe(input));
  Model model;
  model.data = input.data;

  // The process id keeps fuzzers running in parallel from overwriting each other's file.
  static const std::string path = "/tmp/velkshim-fuzz-streams-" + std::to_string(getpid());
  FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(model.data.data(), 1, model.data.size(), out);
  std::fclose(out);

  const Velkshim& api = velkshim();
  VelkFile* stream = api.fopen(path.c_str(), "r");
  if (stream == nullptr) mismatch("fopen");
  for (const velk_fuzz::StreamOp& op : input.ops) {
    switch (op.kind) {
      case velk_fuzz::StreamOp::getc:
        if (api.fgetc(stream) != model.getc()) mismatch("fgetc");
        break;
      case velk_fuzz::StreamOp::gets: {
        // Room for the largest drawn n, 40; the filler exposes writes past the terminator, or any
        // write when n <= 0.
        std::vector<char> ours(48, '\x55'), theirs(48, '\x55');
        if (api.fgets(ours.data(), op.n, stream) != ours.data()) mismatch("fgets result");
        model.gets(theirs, op.n);
        if (ours != theirs) mismatch("fgets text");
        break;
      }
      case velk_fuzz::StreamOp::read: {
        // The largest draw is 9 * 40 = 360 bytes.
        std::vector<char> ours(400, 0), theirs(400, 0);
        if (api.fread(ours.data(), op.item, op.count, stream) != model.read(theirs.data(), op.item, op.count))
          mismatch("fread count");
        if (ours != theirs) mismatch("fread bytes");
        break;
      }
      case velk_fuzz::StreamOp::seek:
        if (api.fseek(stream, op.offset, op.whence) != model.seek(op.offset, op.whence)) mismatch("fseek");
        break;
    }
    // The end flag is expected as soon as the position reaches the end, without a failed read
    // first, and a seek back clears it.
    if (api.feof(stream) != (model.at_end() ? 1 : 0)) mismatch("feof");
  }
  api.fclose(stream);
  return 0;
}
