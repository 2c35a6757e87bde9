/*
 * Marks greet_sum as exported when GREET_BUILD is defined, and as imported otherwise.
 */
#ifdef GREET_BUILD
#define GREET_API __declspec(dllexport)
#else
#define GREET_API __declspec(dllimport)
#endif
GREET_API int greet_sum(const char* digits);
