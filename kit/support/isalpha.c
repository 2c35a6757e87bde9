/*
 * Setting bit 32 folds 'A' (65) onto 'a' (97), so one range serves both cases.
 */
#include <ctype.h>

int isalpha(int c) { return ((unsigned)c | 32) - 'a' < 26; }
