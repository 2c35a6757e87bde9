#include "_velk_stream.h"

static struct velkshim_stream input = {0, 0, 0, 0, 0, 0, EOF, _VELK_EMPTY_INPUT, 0, 0, 0};
static struct velkshim_stream output = {0, 0, 0, 0, 0, 0, EOF, _VELK_CONSOLE, 0, 0, 0};
static struct velkshim_stream errors = {0, 0, 0, 0, 0, 0, EOF, _VELK_CONSOLE, 0, 0, 0};

FILE* const _velk_iso_streams[3] = {&input, &output, &errors};
