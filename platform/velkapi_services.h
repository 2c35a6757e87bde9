// The system API library's own services: whole-file images and the tick
// counter. Shared by the module and by every binding of the system.
#pragma once

extern "C" {

// A file loaded whole into memory. The first two words are the system's own;
// the module reads only `size` and `data`, and never writes the record or the
// contents. `data` has the width of a pointer on the host.
struct velkapi_cmemoryinfo {
  __UINT32_TYPE__ system_word0;
  __UINT32_TYPE__ system_word1;
  __UINT32_TYPE__ size;
  const unsigned char* data;
};

velkapi_cmemoryinfo* velkapi_call_file_read_data(const char* path, int flags);
void velkapi_cmemoryinfo_dispose(velkapi_cmemoryinfo* info);
void velkapi_cmemoryinfo_delete(velkapi_cmemoryinfo* info);
__UINT32_TYPE__ syscall_get_tick(void);

}  // extern "C"
