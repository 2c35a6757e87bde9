/* Rows of the pseudo-random generator, read by the conformance suite and by
 * velkshim-check alike. */
#ifndef VELK_CASES_RANDOM_H
#define VELK_CASES_RANDOM_H

/* The first draws of a fresh process, from the built-in start state, with
 * the product 17 * state rounded to double (a 64-bit significand would make
 * the tenth draw 18537). */
static const int velk_rand_start_draws[] = {22328, 51906, 30439, 58720, 15206, 61904,
                                            3805,  64693, 51206, 18535, 52951, 48207};

/* The first draws after srand(seed): x(k+1) = 17 x(k) mod 65536 from
 * x0 = seed mod 65536. */
struct velk_srand_case {
  unsigned seed;
  int draws[4];
};

static const struct velk_srand_case velk_srand_cases[] = {
    {1, {17, 289, 4913, 17985}},
    {65537, {17, 289, 4913, 17985}}, /* only the low 16 bits count */
    {2, {34, 578, 9826, 35970}},
    {0, {0, 0, 0, 0}},
    {0x10000, {0, 0, 0, 0}},
    {0xFFFF, {65519, 65247, 60623, 47551}},
    {0xFFFFFFFF, {65519, 65247, 60623, 47551}},
};

#endif
