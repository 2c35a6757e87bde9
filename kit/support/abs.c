/*
 * Negates only values below zero; INT_MIN is outside its domain, as its negation does not fit int.
 */
#include <stdlib.h>

int abs(int n) { return n < 0 ? -n : n; }
