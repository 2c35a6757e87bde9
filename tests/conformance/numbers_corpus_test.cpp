// Conversions pinned bit for bit: tests/data/numbers_corpus.txt holds inputs
// and the results of the host build, and every build must reproduce them.
//
// Lines: "atof TEXT RESULT", "fmod X Y RESULT", "frexp X FRACTION EXPONENT";
// doubles as the 16 hex digits of their bits; "#" starts a comment. In a TEXT,
// "{C*N}" stands for the character C written N times. To
// recompute the results after adding inputs (results may then be left out):
//   VELK_NUMBERS_CORPUS_OUT=new.txt velkshim_conformance --gtest_filter=NumbersCorpus.*
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "module.h"

namespace {

std::string hex(std::uint64_t bits) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(bits));
  return text;
}

std::uint64_t hex_bits(const std::string& text) { return std::stoull(text, nullptr, 16); }
double hex_double(const std::string& text) { return std::bit_cast<double>(hex_bits(text)); }

// A TEXT with every "{C*N}" written out.
std::string expanded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t close = text.find('}', i);
    if (text[i] == '{' && close != std::string::npos && i + 2 < close && text[i + 2] == '*') {
      out.append(std::stoul(text.substr(i + 3, close - i - 3)), text[i + 1]);
      i = close;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The results the module gives for a line's inputs, in the file's notation.
std::vector<std::string> module_results(const std::string& function, const std::vector<std::string>& inputs) {
  const Velkshim& api = velkshim();
  if (function == "atof" && inputs.size() == 1)
    return {hex(std::bit_cast<std::uint64_t>(api.atof(expanded(inputs[0]).c_str())))};
  if (function == "fmod" && inputs.size() == 2)
    return {hex(std::bit_cast<std::uint64_t>(api.fmod(hex_double(inputs[0]), hex_double(inputs[1]))))};
  if (function == "frexp" && inputs.size() == 1) {
    int exponent = 0;
    double fraction = api.frexp(hex_double(inputs[0]), &exponent);
    return {hex(std::bit_cast<std::uint64_t>(fraction)), std::to_string(exponent)};
  }
  return {};
}

std::size_t input_count(const std::string& function) { return function == "fmod" ? 2 : 1; }

struct CorpusLine {
  std::string function;
  std::vector<std::string> inputs, results;
  std::string comment;
};

CorpusLine parse(const std::string& line) {
  CorpusLine parsed;
  std::size_t hash = line.find('#');
  if (hash != std::string::npos) parsed.comment = line.substr(hash);
  std::istringstream fields(line.substr(0, hash));
  std::vector<std::string> tokens;
  for (std::string token; fields >> token;) tokens.push_back(token);
  if (tokens.empty()) return parsed;
  parsed.function = tokens[0];
  std::size_t inputs = input_count(parsed.function);
  for (std::size_t i = 1; i < tokens.size(); ++i) (i <= inputs ? parsed.inputs : parsed.results).push_back(tokens[i]);
  return parsed;
}

std::string join(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += " " + word;
  return text;
}

TEST(NumbersCorpus, EveryBuildGivesThePinnedBits) {
  std::ifstream corpus(VELK_TEST_DATA_DIR "/numbers_corpus.txt");
  ASSERT_TRUE(corpus) << "cannot read " VELK_TEST_DATA_DIR "/numbers_corpus.txt";
  const char* out_path = std::getenv("VELK_NUMBERS_CORPUS_OUT");
  std::ofstream out;
  if (out_path != nullptr) out.open(out_path);

  int line_number = 0, checked = 0;
  for (std::string line; std::getline(corpus, line);) {
    ++line_number;
    CorpusLine parsed = parse(line);
    if (parsed.function.empty()) {
      if (out_path != nullptr) out << line << "\n";
      continue;
    }
    std::vector<std::string> actual = module_results(parsed.function, parsed.inputs);
    ASSERT_FALSE(actual.empty()) << "line " << line_number << " is malformed: " << line;
    if (out_path != nullptr) {
      out << parsed.function << join(parsed.inputs) << join(actual) << (parsed.comment.empty() ? "" : "  ")
          << parsed.comment << "\n";
      continue;
    }
    EXPECT_EQ(join(parsed.results), join(actual)) << "line " << line_number << ": " << line;
    ++checked;
  }
  if (out_path != nullptr) GTEST_SKIP() << "wrote the recomputed corpus to " << out_path;
  EXPECT_GT(checked, 0);
}

}  // namespace
