#pragma once

#include "stdio/stream.h"

namespace velk::stdio {

// Scans the rest of the stream's data with the system scanner and moves the
// position past what the scan took. The stream is open for reading.
int scan(FILE* stream, const char* format, velk::va_list args);

}  // namespace velk::stdio
