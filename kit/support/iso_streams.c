#include "_velk_stream.h"

static struct velkshim_stream input = {.pushed = EOF, .kind = _VELK_EMPTY_INPUT};
static struct velkshim_stream output = {.pushed = EOF, .kind = _VELK_CONSOLE};
static struct velkshim_stream errors = {.pushed = EOF, .kind = _VELK_CONSOLE};

FILE* const _velk_iso_streams[3] = {&input, &output, &errors};
