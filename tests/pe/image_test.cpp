// The PE images as the system's loader sees them: VELKSHIM.DLL's export and
// import directories, and the stand-ins for the system's two libraries.
#include <windows.h>

#include <gtest/gtest.h>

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
      {"VELKAPI.DLL",
       {"malloc", "free", "memcpy", "strlen", "strcpy", "strncmp", "printf", "exit", "velkapi_call_file_read_data",
        "velkapi_cmemoryinfo_dispose", "velkapi_cmemoryinfo_delete", "syscall_get_tick"}},
      {"VELKLIBC.DLL", {"isdigit", "vsprintf", "vsscanf"}},
  };
  return contract;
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
  // markers; an empty list is the two words -1 and 0.
  for (const char* list : {"___CTOR_LIST__", "___DTOR_LIST__"}) {
    auto words = image.symbol_words(list, 2);
    ASSERT_TRUE(words.has_value()) << list << " not in the image's symbol table";
    EXPECT_EQ(*words, (std::vector<std::uint32_t>{0xFFFFFFFFu, 0u})) << list;
  }
}

// The loader and the system's tools read the release from the image version.
TEST(ModuleImage, CarriesTheReleaseAsImageVersion) {
  auto image = load("VELKSHIM.DLL");
  EXPECT_EQ(image.image_version(), (std::pair<std::uint16_t, std::uint16_t>{VELK_VERSION_MAJOR, VELK_VERSION_MINOR}));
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
