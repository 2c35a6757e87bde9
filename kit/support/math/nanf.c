#include "_velk_bits.h"

_velk_u64 _velk_nan_payload(const char* tag);
float nanf(const char* tag) { return _velk_float(0x7fc00000u | (_velk_u32)(_velk_nan_payload(tag) & 0x003fffffu)); }
