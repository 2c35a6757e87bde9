// The PE images as the system's loader sees them: VELKSHIM.DLL's export and
// import directories, and the stand-ins for the system's two libraries.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pe_image.h"
#include "velk_export_names.h"

namespace {

constexpr std::uint16_t kMachineI386 = 0x14c;
constexpr std::uint16_t kDllImage = 0x2000;
constexpr unsigned kTlsDirectory = 9;

// What the module may call, by library: everything the system offers it.
const std::map<std::string, std::set<std::string>>& system_contract() {
  static const std::map<std::string, std::set<std::string>> contract = {
      {"VELKAPI.DLL", {VELK_VELKAPI_NAMES}},
      {"VELKLIBC.DLL", {VELK_VELKLIBC_NAMES}},
  };
  return contract;
}

constexpr const char* kDebugFile = "VELKSHIM.DLL.debug";

std::uint32_t crc32(const std::vector<unsigned char>& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

std::string beside_this_program(const std::string& file) {
  char self[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string path(self, length);
  return path.erase(path.find_last_of("\\/") + 1) + file;
}

velk_pe::Image load(const std::string& file) {
  std::string error;
  auto image = velk_pe::Image::load(beside_this_program(file), &error);
  if (!image) ADD_FAILURE() << error;
  return image.value_or(velk_pe::Image{});
}

TEST(ModuleImage, IsADllThatRunsNothingAtLoad) {
  auto image = load("VELKSHIM.DLL");
  EXPECT_EQ(image.machine(), kMachineI386);
  EXPECT_NE(image.characteristics() & kDllImage, 0);
  EXPECT_EQ(image.entry_point(), 0u);
  EXPECT_EQ(image.directory(kTlsDirectory).second, 0u);
  // The linker gathers static constructors and destructors between these
  // markers; an empty list is the two words -1 and 0. The stripped image's
  // symbols are in its debug file.
  auto debug = load(kDebugFile);
  for (const char* list : {"___CTOR_LIST__", "___DTOR_LIST__"}) {
    auto rva = debug.symbol_rva(list);
    ASSERT_TRUE(rva.has_value()) << list << " not in the debug file's symbol table";
    EXPECT_EQ(image.words_at(*rva, 2), (std::vector<std::uint32_t>{0xFFFFFFFFu, 0u})) << list;
  }
}

// The loader and the system's tools read the release from the image version.
TEST(ModuleImage, CarriesTheReleaseAsImageVersion) {
  auto image = load("VELKSHIM.DLL");
  EXPECT_EQ(image.image_version(), (std::pair<std::uint16_t, std::uint16_t>{VELK_VERSION_MAJOR, VELK_VERSION_MINOR}));
}

// What ships is code and the tables the loader reads: no symbols, unwind
// tables, debug sections, compiler version strings or timestamp. It names its
// debug file, with the CRC that gdb checks before it takes the file.
TEST(ModuleImage, IsStrippedAndNamesItsDebugFile) {
  auto image = load("VELKSHIM.DLL");
  EXPECT_LE(image.bytes().size(), 16u * 1024);
  EXPECT_EQ(image.timestamp(), 0u);
  EXPECT_EQ(image.symbol_count(), 0u);
  // Section names longer than eight characters need the string table; it is
  // all that may follow the sections, and it holds those names only.
  std::vector<std::string> long_names;
  for (const auto& section : image.sections()) {
    EXPECT_NE(section.name.rfind(".eh_fram", 0), 0u) << section.name;
    EXPECT_NE(section.name.rfind(".debug", 0), 0u) << section.name;
    if (section.name.size() > 8) long_names.push_back(section.name);
  }
  if (image.symbol_table() != 0) {
    auto [strings, end] = image.string_table();
    EXPECT_EQ(strings, long_names);
    EXPECT_EQ(end, image.bytes().size());
  }
  const std::string ident = "GCC: (";
  EXPECT_EQ(std::search(image.bytes().begin(), image.bytes().end(), ident.begin(), ident.end()), image.bytes().end());

  auto link = image.section_bytes(".gnu_debuglink");
  ASSERT_TRUE(link.has_value()) << "no .gnu_debuglink section";
  const char* text = reinterpret_cast<const char*>(link->data());
  std::string name(text, strnlen(text, link->size()));
  EXPECT_EQ(name, kDebugFile);
  std::size_t crc_at = (name.size() + 1 + 3) / 4 * 4;
  ASSERT_EQ(link->size(), crc_at + 4);
  std::uint32_t crc = (*link)[crc_at] | (*link)[crc_at + 1] << 8 | (*link)[crc_at + 2] << 16 |
                      static_cast<std::uint32_t>((*link)[crc_at + 3]) << 24;
  EXPECT_EQ(crc, crc32(load(kDebugFile).bytes()));
}

TEST(ModuleImage, ExportsTheThirtyTwoNamesWithOrdinalsInNameOrder) {
  auto image = load("VELKSHIM.DLL");
  const std::vector<std::string> expected = {VELK_EXPORT_NAMES};
  ASSERT_EQ(expected.size(), 32u);
  EXPECT_EQ(image.export_name(), "VELKSHIM.DLL");
  EXPECT_EQ(image.export_ordinal_base(), 1u);
  std::string error;
  auto exports = image.exports(&error);
  EXPECT_EQ(error, "");
  std::vector<std::string> names;
  for (const auto& entry : exports) {
    names.push_back(entry.name);
    EXPECT_TRUE(image.in_code(entry.rva)) << entry.name << " is not code of the module";
  }
  ASSERT_EQ(names, expected);
  for (std::size_t i = 0; i < exports.size(); ++i) EXPECT_EQ(exports[i].ordinal, i + 1) << exports[i].name;
}

TEST(ModuleImage, ImportsOnlyWhatTheSystemOffers) {
  auto image = load("VELKSHIM.DLL");
  std::string error;
  auto imports = image.imports(&error);
  EXPECT_EQ(error, "");
  for (const auto& [dll, names] : imports) {
    auto offered = system_contract().find(dll);
    if (offered == system_contract().end()) {
      ADD_FAILURE() << "imports from " << dll;
      continue;
    }
    for (const auto& name : names) EXPECT_EQ(offered->second.count(name), 1u) << dll << " does not offer " << name;
  }
}

TEST(SystemStandIns, ExportExactlyTheSystemContract) {
  for (const auto& [dll, offered] : system_contract()) {
    auto image = load(dll);
    EXPECT_EQ(image.export_name(), dll);
    std::string error;
    std::multiset<std::string> names;
    for (const auto& entry : image.exports(&error)) {
      names.insert(entry.name);
      EXPECT_TRUE(image.in_code(entry.rva)) << dll << " " << entry.name;
    }
    EXPECT_EQ(error, "") << dll;
    EXPECT_EQ(names, std::multiset<std::string>(offered.begin(), offered.end())) << dll;
  }
}

// A program of the system that links against the module's import library
// takes the module's exports by name and nothing of a C runtime.
TEST(ExampleImage, ImportsOnlyFromTheModuleAndTheSystemApi) {
#ifndef VELK_PE_EXAMPLE
  GTEST_SKIP() << "the example program is not part of this build";
#else
  auto image = load(VELK_PE_EXAMPLE);
  EXPECT_EQ(image.machine(), kMachineI386);
  EXPECT_EQ(image.characteristics() & kDllImage, 0);
  EXPECT_NE(image.entry_point(), 0u);
  const std::vector<std::string> module_exports = {VELK_EXPORT_NAMES};
  std::map<std::string, std::set<std::string>> allowed = {
      {"VELKSHIM.DLL", {module_exports.begin(), module_exports.end()}},
      {"VELKAPI.DLL", system_contract().at("VELKAPI.DLL")}};
  std::string error;
  auto imports = image.imports(&error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(imports.count("VELKSHIM.DLL"), 1u);
  for (const auto& [dll, names] : imports) {
    auto offered = allowed.find(dll);
    if (offered == allowed.end()) {
      ADD_FAILURE() << "imports from " << dll;
      continue;
    }
    for (const auto& name : names) EXPECT_EQ(offered->second.count(name), 1u) << dll << " does not offer " << name;
  }
#endif
}

}  // namespace
