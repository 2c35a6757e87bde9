/* A header of the program's own, found through CPATH. */
#define OWN_ANSWER 42
