/* Every header of the host's C library asks for <_mingw.h> first; the system
 * has none, and a unit that mixes those headers with the system's calls the
 * module through declarations and macros that mean other things. */
#error "a host C library's header is included (it asks for <_mingw.h>): a program of the system sees only the system's headers (drop the host's include folders; build with velkshim-cc, or take its flags from velkshim-cc --cflags)"
