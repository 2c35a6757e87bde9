// The stand-in system's whole-file loader, reached the way the module reaches
// it: by name from VELKAPI.DLL.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixture_file.h"
#include "velkapi_services.h"

namespace {

// Looks up the loader's entry points once and sends every read in the tests through read_back,
// which copies the record's bytes and then gives the record back. The fixture checks the read
// pointer before each test body runs. Taking the pointer types from the header's declarations
// keeps the calls in step with it.
struct Loader {
  decltype(&velkapi_call_file_read_data) read;
  decltype(&velkapi_cmemoryinfo_dispose) dispose;
  decltype(&velkapi_cmemoryinfo_delete) release;
};

template <typename Function>
Function find(HMODULE library, const char* name) {
  // Null when the library does not export the name.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const Loader& loader() {
  // Initialized on first use and kept; the library is not freed, so the pointers stay valid. If it
  // cannot be loaded, all three are null.
  static const Loader api = [] {
    HMODULE library = LoadLibraryA("VELKAPI.DLL");
    if (library == nullptr) return Loader{};
    return Loader{find<decltype(&velkapi_call_file_read_data)>(library, "velkapi_call_file_read_data"),
                  find<decltype(&velkapi_cmemoryinfo_dispose)>(library, "velkapi_cmemoryinfo_dispose"),
                  find<decltype(&velkapi_cmemoryinfo_delete)>(library, "velkapi_cmemoryinfo_delete")};
  }();
  return api;
}

// An empty file and a refusal both return an empty string; only loaded tells them apart.
std::string read_back(const char* path, bool* loaded) {
  velkapi_cmemoryinfo* info = loader().read(path, 0);
  *loaded = info != nullptr;
  if (info == nullptr) return {};
  // The explicit size keeps zero bytes, and the copy must be made before the record is disposed
  // of.
  std::string contents(reinterpret_cast<const char*>(info->data), info->size);
  loader().dispose(info);
  loader().release(info);
  return contents;
}

class FileLoader : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(loader().read, nullptr) << "VELKAPI.DLL not loaded"; }
};

TEST_F(FileLoader, LoadsTheWholeFileByteForByte) {
  // The count of 7 keeps the text past its zero byte. The \r\n would show up any line-end
  // translation, and the last text, 200003 bytes long, a read cut short.
  for (std::string bytes : {std::string(), std::string("a\r\nb\0c\n", 7), std::string(200000, 'x') + "end"}) {
    velk_test::FixtureFile file(bytes);
    bool loaded = false;
    EXPECT_EQ(read_back(file.path(), &loaded), bytes);
    EXPECT_TRUE(loaded) << bytes.size() << " bytes";
  }
}

TEST_F(FileLoader, RefusesWhatIsNoReadableFile) {
  std::string directory = std::filesystem::temp_directory_path().string();
  std::string missing = velk_test::unused_path("missing");
  for (const char* path : {static_cast<const char*>(nullptr), missing.c_str(), directory.c_str(), ""}) {
    // Starts as true, so the check passes only if read_back clears it.
    bool loaded = true;
    read_back(path, &loaded);
    EXPECT_FALSE(loaded) << (path ? path : "null path");
  }
}

// The record's size word has 32 bits: a file of 4 GiB is refused before any
// byte is read. A sparse file keeps the test cheap.
TEST_F(FileLoader, RefusesAFileOfFourGibibytes) {
  std::string path = velk_test::unused_path("huge");
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD ignored = 0;
  DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);
  LARGE_INTEGER size{};
  // The low 32 bits of this size are 0: a loader that cut it to 32 bits would take the file for an
  // empty one and accept it.
  size.QuadPart = 0x100000000LL;
  bool sized = SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  // The handle shares no access, so while it was open the loader would be refused for the wrong
  // reason.
  CloseHandle(file);
  if (sized) {
    bool loaded = true;
    read_back(path.c_str(), &loaded);
    EXPECT_FALSE(loaded);
  }
  // Deleted first, because GTEST_SKIP returns from the test.
  DeleteFileA(path.c_str());
  if (!sized) GTEST_SKIP() << "cannot make a 4 GiB file here";
}

}  // namespace
