#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include "module.h"

#ifndef VELKSHIM_MODULE_PATH
#error "VELKSHIM_MODULE_PATH names the built module"
#endif

namespace velk_test {

void* open_module(std::string* error) {
  // RTLD_LOCAL: the module's names never take the place of the host C
  // library's for the test framework.
  void* handle = dlopen(VELKSHIM_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) *error = dlerror();
  return handle;
}

// dlsym on a handle also searches the module's dependencies; a name the
// module lacks would silently resolve to the host C library. Accept only
// definitions that lie in the module itself.
void* find_symbol(void* module, const char* name) {
  void* symbol = dlsym(module, name);
  link_map* map = nullptr;
  Dl_info where{};
  if (symbol == nullptr || dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || dladdr(symbol, &where) == 0) return nullptr;
  return std::strcmp(where.dli_fname, map->l_name) == 0 ? symbol : nullptr;
}

}  // namespace velk_test
