// The public header compiles alone, and its declarations agree with the
// signatures through which the suite imports the module. This unit includes
// nothing of the host so that the header's own types are the only ones seen.
#include "velkshim.h"

#define VELK_FILE FILE
#define VELK_VA_LIST va_list
#include "velkshim_api.h"

#define VELK_CHECK_SIGNATURE(name, result, params) \
  static_assert(__is_same(decltype(&::name), result(*) params), #name " differs from the public header");
VELKSHIM_EXPORT_TABLE(VELK_CHECK_SIGNATURE)

static_assert(EOF == -1 && SEEK_SET == 0 && SEEK_CUR == 1 && SEEK_END == 2);
static_assert(sizeof(time_t) == 4);
