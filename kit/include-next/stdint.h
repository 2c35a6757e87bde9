/* The compiler's own <stdint.h> looks for a C library's header after itself
 * when the program is hosted; the types are the compiler's. */
#include <stdint-gcc.h>
