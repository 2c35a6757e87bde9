/* The compiler's own <stddef.h> looks for a C library's header after itself;
 * a program of the system has none, so the search ends here. */
