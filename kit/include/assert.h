/* assert: with NDEBUG defined where this header is included, nothing;
 * otherwise a false condition prints "Assertion failed: ..." on the console
 * and calls abort. Should an exit hook make abort return, the program still
 * ends, with status 1. No include guard: each inclusion follows NDEBUG. */
#include "_velk_system.h"

#undef assert
#ifdef NDEBUG
#define assert(condition) ((void)0)
#else
_VELK_BEGIN
_VELK_NORETURN void _velk_assert_fail(const char* condition, const char* file, int line, const char* function);
_VELK_END
#define assert(condition) ((condition) ? (void)0 : _velk_assert_fail(#condition, __FILE__, __LINE__, __func__))
#endif

#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L && !defined(__cplusplus) && !defined(static_assert)
#define static_assert _Static_assert
#endif
