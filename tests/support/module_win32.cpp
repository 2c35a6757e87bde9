#include <windows.h>

#include "module.h"

namespace velk_test {

// The module is loaded from the test program's own folder, where its two
// system libraries lie too.
void* open_module(std::string* error) {
  char self[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) {
    *error = "cannot find the test program's folder";
    return nullptr;
  }
  std::string path(self, length);
  path.erase(path.find_last_of("\\/") + 1);
  path += "VELKSHIM.DLL";
  HMODULE module = LoadLibraryA(path.c_str());
  if (module == nullptr) *error = path + ": LoadLibrary failed, error " + std::to_string(GetLastError());
  return reinterpret_cast<void*>(module);
}

// A forwarded export would resolve into another DLL; accept only code that
// lies in the module itself.
void* find_symbol(void* module, const char* name) {
  auto handle = static_cast<HMODULE>(module);
  auto symbol = reinterpret_cast<void*>(GetProcAddress(handle, name));
  HMODULE owner = nullptr;
  if (symbol == nullptr || !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                                    GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                                static_cast<LPCSTR>(symbol), &owner))
    return nullptr;
  return owner == handle ? symbol : nullptr;
}

}  // namespace velk_test
