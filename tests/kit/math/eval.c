/* Runs every function of functions.def, double and float form, over its
 * table of inputs and prints one line per call: the name, the arguments and
 * the result as hex bits, anything the function stores through a pointer,
 * then errno. The inputs are drawn here, by integer arithmetic from a seed
 * made of the function's name, so both builds (and every run) see the same
 * table: special values and their pairs, hard cases (hard.def), then random
 * values over the function's domain (domains.def), over every binade, and
 * now and then arbitrary bit patterns. tests/kit/math/oracle compares the
 * lines with correctly rounded results; the PE build's lines and the host
 * twin's must be the same bytes.
 *
 * A NaN result is printed with its quiet bit set: on the PE build a double
 * returns through the x87 stack, which quiets a signalling NaN. */
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

typedef unsigned long long u64;
typedef unsigned int u32;

enum kind { KIND_1, KIND_2, KIND_3, KIND_DI, KIND_DL, KIND_FREXP, KIND_MODF, KIND_REMQUO, KIND_TOWARD,
            KIND_INT, KIND_LONG, KIND_LLONG };

union double_fn {
  double (*k1)(double);
  double (*k2)(double, double);
  double (*k3)(double, double, double);
  double (*kDI)(double, int);
  double (*kDL)(double, long);
  double (*kFREXP)(double, int*);
  double (*kMODF)(double, double*);
  double (*kREMQUO)(double, double, int*);
  double (*kTOWARD)(double, long double);
  int (*kINT)(double);
  long (*kLONG)(double);
  long long (*kLLONG)(double);
};
union float_fn {
  float (*k1)(float);
  float (*k2)(float, float);
  float (*k3)(float, float, float);
  float (*kDI)(float, int);
  float (*kDL)(float, long);
  float (*kFREXP)(float, int*);
  float (*kMODF)(float, float*);
  float (*kREMQUO)(float, float, int*);
  float (*kTOWARD)(float, long double);
  int (*kINT)(float);
  long (*kLONG)(float);
  long long (*kLLONG)(float);
};

struct function {
  const char* name;
  const char* float_name;
  enum kind kind;
  union double_fn d;
  union float_fn f;
};

#define MATH_FN(name, kind, fname) {#name, #fname, KIND_##kind, {.k##kind = name}, {.k##kind = fname}},
static const struct function functions[] = {
#include "functions.def"
    {0, 0, KIND_1, {0}, {0}}};
#undef MATH_FN

/* The domain of random arguments where a function has one of its own. */
struct domain {
  const char* name;
  double x_low, x_high, y_low, y_high;
};
#define MATH_DOMAIN(name, x_low, x_high, y_low, y_high) {#name, x_low, x_high, y_low, y_high},
static const struct domain domains[] = {
#include "domains.def"
    {0, -10, 10, -10, 10}};
#undef MATH_DOMAIN

/* Inputs worth a row of their own, as bits of doubles (a float form reads
 * them converted to float). */
struct hard_case {
  const char* name;
  u64 x, y, z;
};
#define MATH_HARD(name, x, y, z) {#name, x, y, z},
static const struct hard_case hard_cases[] = {
#include "hard.def"
    {0, 0, 0, 0}};
#undef MATH_HARD

static u64 bits_of(double x) {
  u64 u;
  memcpy(&u, &x, sizeof u);
  return u;
}
static double double_of(u64 u) {
  double x;
  memcpy(&x, &u, sizeof x);
  return x;
}
static u32 bits_of_float(float x) {
  u32 u;
  memcpy(&u, &x, sizeof u);
  return u;
}
static float float_of(u32 u) {
  float x;
  memcpy(&x, &u, sizeof x);
  return x;
}

/* splitmix64: a full-period generator of 64-bit words. */
static u64 state;
static u64 next_word(void) {
  u64 z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
static void seed_from(const char* name) {
  u64 h = 0xcbf29ce484222325ull;
  for (; *name; ++name) h = (h ^ (unsigned char)*name) * 0x100000001b3ull;
  state = h;
}
static double unit(void) { return (double)(next_word() >> 11) * 0x1p-53; }

static char line[512];
static size_t used;
static void put_text(const char* text) {
  while (*text && used + 1 < sizeof line) line[used++] = *text++;
}
static void put_hex(u64 value, int digits) {
  static const char hex[] = "0123456789abcdef";
  if (used + 1 + (size_t)digits + 1 >= sizeof line) return;
  line[used++] = ' ';
  while (digits-- > 0) line[used++] = hex[(value >> (4 * digits)) & 15];
}
static void put_int(long long value) {
  char digits[24];
  int n = 0;
  u64 magnitude = value < 0 ? 0 - (u64)value : (u64)value;
  do digits[n++] = (char)('0' + magnitude % 10);
  while ((magnitude /= 10) != 0);
  if (used + (size_t)n + 3 >= sizeof line) return;
  line[used++] = ' ';
  if (value < 0) line[used++] = '-';
  while (n > 0) line[used++] = digits[--n];
}
static void put_double(double x) {
  u64 u = bits_of(x);
  if (x != x) u |= 1ull << 51;
  put_hex(u, 16);
}
static void put_float(float x) {
  u32 u = bits_of_float(x);
  if (x != x) u |= 1u << 22;
  put_hex(u, 8);
}
static void end_line(void) {
  line[used] = 0;
  printf("%s\n", line);
  used = 0;
}

static const u64 special_doubles[] = {
    0x0000000000000000ull, 0x8000000000000000ull, 0x3ff0000000000000ull, 0xbff0000000000000ull,
    0x7ff0000000000000ull, 0xfff0000000000000ull, 0x7ff8000000000000ull, 0x0000000000000001ull,
    0x8000000000000001ull, 0x000fffffffffffffull, 0x0010000000000000ull, 0x7fefffffffffffffull,
    0xffefffffffffffffull, 0x3fe0000000000000ull, 0xbfe0000000000000ull, 0x4000000000000000ull,
    0xc000000000000000ull, 0x4008000000000000ull, 0x3fb999999999999aull, 0x3e10000000000000ull,
    0x3ff921fb54442d18ull, 0x400921fb54442d18ull, 0x4086232bdd7abcd2ull, 0xc0874910d52d3051ull,
    0x4330000000000000ull, 0x4330000000000001ull, 0x3ff8000000000000ull, 0xc004000000000000ull,
    0xfff8000000000123ull, 0x7ff0000000000001ull};
#define COUNT(a) (sizeof(a) / sizeof((a)[0]))
/* How many specials go into the pairs and the triples. */
enum { PAIR_SPECIALS = COUNT(special_doubles), TRIPLE_SPECIALS = 12 };
static const int special_ints[] = {0, 1, -1, 2, 52, -52, 1023, 1024, -1022, -1074, -1075, 2098, -2098,
                                   2147483647, -2147483647 - 1};

enum { RANDOM_ROWS = 600 };

static const struct domain* domain_of(const char* name) {
  const struct domain* d = domains;
  while (d->name && strcmp(d->name, name) != 0) ++d;
  return d;
}

static int is_float;

/* One random argument: mostly in [low, high], else of any binade, else any
 * bits (of the form's own format: a float form's binades and bit patterns
 * are a float's). */
static u64 random_double(double low, double high) {
  u64 pick = next_word() % 100;
  if (pick < 45) return bits_of(low + (high - low) * unit());
  if (pick < 70) {
    double limit = fabs(low) > fabs(high) ? fabs(low) : fabs(high);
    int top = 0;
    u64 sign;
    (void)frexp(limit, &top);
    sign = low >= 0 ? 0 : high <= 0 ? 1 : next_word() & 1;
    return (sign << 63) | ((u64)(1023 - 40 + (int)(next_word() % (u64)(top + 40))) << 52) | (next_word() >> 12);
  }
  if (is_float) {
    u32 bits = (u32)next_word();
    if (pick < 90) bits = (bits & 0x807fffffu) | (u32)((next_word() % 254 + 1) << 23);
    return bits_of((double)float_of(bits));
  }
  if (pick < 90) return ((next_word() & 1) << 63) | ((next_word() % 2046 + 1) << 52) | (next_word() >> 12);
  return next_word();
}

struct arguments {
  u64 x, y, z; /* doubles' bits, or floats' in the low half */
  long long n;
  unsigned ld_high; /* the long double of nexttoward: sign and exponent, */
  u64 ld_low;       /* and the significand */
};

static double arg(u64 bits) { return double_of(bits); }
static float argf(u64 bits) { return float_of((u32)bits); }
static void put_arg(u64 bits) {
  if (is_float) put_hex(bits & 0xffffffffu, 8);
  else put_hex(bits, 16);
}

static long double long_double_of(unsigned high, u64 low) {
  long double y = 0;
  unsigned char bytes[sizeof(long double)];
  memset(bytes, 0, sizeof bytes);
  memcpy(bytes, &low, 8);
  bytes[8] = (unsigned char)high;
  bytes[9] = (unsigned char)(high >> 8);
  memcpy(&y, bytes, sizeof bytes);
  return y;
}

static void call(const struct function* f, const struct arguments* a) {
  int stored = 0;
  put_text(is_float ? f->float_name : f->name);
  put_arg(a->x);
  switch (f->kind) {
    case KIND_2: case KIND_REMQUO: put_arg(a->y); break;
    case KIND_3: put_arg(a->y); put_arg(a->z); break;
    case KIND_DI: case KIND_DL: put_int(a->n); break;
    case KIND_TOWARD: put_hex(a->ld_high, 4); put_hex(a->ld_low, 16); break;
    default: break;
  }
  put_text(" =");
  errno = 0;
  if (is_float) {
    float v = 0, part = 0;
    switch (f->kind) {
      case KIND_1: v = f->f.k1(argf(a->x)); break;
      case KIND_2: v = f->f.k2(argf(a->x), argf(a->y)); break;
      case KIND_3: v = f->f.k3(argf(a->x), argf(a->y), argf(a->z)); break;
      case KIND_DI: v = f->f.kDI(argf(a->x), (int)a->n); break;
      case KIND_DL: v = f->f.kDL(argf(a->x), (long)a->n); break;
      case KIND_FREXP: v = f->f.kFREXP(argf(a->x), &stored); break;
      case KIND_MODF: v = f->f.kMODF(argf(a->x), &part); break;
      case KIND_REMQUO: v = f->f.kREMQUO(argf(a->x), argf(a->y), &stored); break;
      case KIND_TOWARD: v = f->f.kTOWARD(argf(a->x), long_double_of(a->ld_high, a->ld_low)); break;
      case KIND_INT: put_int(f->f.kINT(argf(a->x))); break;
      case KIND_LONG: put_int(f->f.kLONG(argf(a->x))); break;
      case KIND_LLONG: put_int(f->f.kLLONG(argf(a->x))); break;
    }
    if (f->kind < KIND_INT) put_float(v);
    if (f->kind == KIND_MODF) put_float(part);
  } else {
    double v = 0, part = 0;
    switch (f->kind) {
      case KIND_1: v = f->d.k1(arg(a->x)); break;
      case KIND_2: v = f->d.k2(arg(a->x), arg(a->y)); break;
      case KIND_3: v = f->d.k3(arg(a->x), arg(a->y), arg(a->z)); break;
      case KIND_DI: v = f->d.kDI(arg(a->x), (int)a->n); break;
      case KIND_DL: v = f->d.kDL(arg(a->x), (long)a->n); break;
      case KIND_FREXP: v = f->d.kFREXP(arg(a->x), &stored); break;
      case KIND_MODF: v = f->d.kMODF(arg(a->x), &part); break;
      case KIND_REMQUO: v = f->d.kREMQUO(arg(a->x), arg(a->y), &stored); break;
      case KIND_TOWARD: v = f->d.kTOWARD(arg(a->x), long_double_of(a->ld_high, a->ld_low)); break;
      case KIND_INT: put_int(f->d.kINT(arg(a->x))); break;
      case KIND_LONG: put_int(f->d.kLONG(arg(a->x))); break;
      case KIND_LLONG: put_int(f->d.kLLONG(arg(a->x))); break;
    }
    if (f->kind < KIND_INT) put_double(v);
    if (f->kind == KIND_MODF) put_double(part);
  }
  if (f->kind == KIND_FREXP || f->kind == KIND_REMQUO) put_int(stored);
  put_int(errno);
  end_line();
}

/* A double's bits as the form's argument: a float form takes it rounded to
 * float (the default rounding; the same on both builds). */
static u64 form_arg(u64 bits) {
  if (!is_float) return bits;
  return bits_of_float((float)double_of(bits));
}

/* The integer functions return long or long long: a value that does not fit
 * (and so every NaN and infinity) has no meaning to compare, and long is 32
 * bits on the system and 64 on the host. */
static int fits_result(const struct function* f, u64 bits) {
  double x = is_float ? (double)argf(bits) : arg(bits);
  if (f->kind == KIND_LONG) return fabs(x) < 0x1p31 - 1;
  if (f->kind == KIND_LLONG) return fabs(x) < 0x1p62;
  return 1;
}

/* The long double of nexttoward near x: x itself, a hair above or below
 * it, or a random double. */
static void toward_near(struct arguments* a, double x) {
  u64 bits = bits_of(x), fraction = bits & 0xfffffffffffffull;
  int exponent = (int)((bits >> 52) & 0x7ff);
  u64 pick = next_word() % 4;
  if (pick == 3 || exponent == 0 || exponent == 0x7ff) {
    double y = arg(random_double(-10, 10));
    if (pick != 3) y = x;
    bits = bits_of(y);
    fraction = bits & 0xfffffffffffffull;
    exponent = (int)((bits >> 52) & 0x7ff);
    pick = 0;
  }
  if (exponent == 0x7ff) {
    a->ld_high = (unsigned)((bits >> 63) << 15) | 0x7fff;
    a->ld_low = (1ull << 63) | (fraction << 11);
  } else if (exponent == 0) {
    /* A subnormal double is a normal long double; zero stays zero. */
    int shift = 0;
    if (fraction == 0) {
      a->ld_high = (unsigned)((bits >> 63) << 15);
      a->ld_low = 0;
      return;
    }
    while (!(fraction & (1ull << 52))) fraction <<= 1, ++shift;
    a->ld_high = (unsigned)((bits >> 63) << 15) | (unsigned)(16383 - 1022 - shift);
    a->ld_low = fraction << 11;
  } else {
    a->ld_high = (unsigned)((bits >> 63) << 15) | (unsigned)(exponent - 1023 + 16383);
    a->ld_low = (1ull << 63) | (fraction << 11);
  }
  if (pick == 1) a->ld_low += 1; /* a hair further from zero */
  if (pick == 2 && (a->ld_low & 0x7fffffffffffffffull)) a->ld_low -= 1;
}

static void run_args(const struct function* f, struct arguments* a) {
  if (is_float) {
    a->x = form_arg(a->x);
    a->y = form_arg(a->y);
    a->z = form_arg(a->z);
  }
  if (fits_result(f, a->x)) call(f, a);
}

static void run_specials(const struct function* f) {
  size_t i, j, k;
  struct arguments a;
  memset(&a, 0, sizeof a);
  for (i = 0; i < COUNT(special_doubles); ++i) {
    a.x = special_doubles[i];
    switch (f->kind) {
      case KIND_2: case KIND_REMQUO:
        for (j = 0; j < PAIR_SPECIALS; ++j) {
          a.x = special_doubles[i];
          a.y = special_doubles[j];
          run_args(f, &a);
        }
        break;
      case KIND_3:
        if (i >= TRIPLE_SPECIALS) break;
        for (j = 0; j < TRIPLE_SPECIALS; ++j)
          for (k = 0; k < TRIPLE_SPECIALS; ++k) {
            a.x = special_doubles[i];
            a.y = special_doubles[j];
            a.z = special_doubles[k];
            run_args(f, &a);
          }
        break;
      case KIND_DI: case KIND_DL:
        for (j = 0; j < COUNT(special_ints); ++j) {
          a.x = special_doubles[i];
          a.n = special_ints[j];
          run_args(f, &a);
        }
        break;
      case KIND_TOWARD:
        for (j = 0; j < 8; ++j) {
          a.x = special_doubles[i];
          toward_near(&a, is_float ? (double)argf(form_arg(a.x)) : arg(a.x));
          run_args(f, &a);
        }
        break;
      default: run_args(f, &a); break;
    }
  }
}

static void run_hard_cases(const struct function* f) {
  const struct hard_case* h;
  struct arguments a;
  memset(&a, 0, sizeof a);
  for (h = hard_cases; h->name; ++h) {
    if (strcmp(h->name, f->name) != 0) continue;
    a.x = h->x;
    a.y = h->y;
    a.z = h->z;
    a.n = (long long)h->y;
    run_args(f, &a);
  }
}

static void run_random(const struct function* f) {
  const struct domain* d = domain_of(f->name);
  int row;
  struct arguments a;
  memset(&a, 0, sizeof a);
  seed_from(is_float ? f->float_name : f->name);
  for (row = 0; row < RANDOM_ROWS; ++row) {
    a.x = random_double(d->x_low, d->x_high);
    a.y = random_double(d->y_low, d->y_high);
    a.z = random_double(d->x_low, d->x_high);
    if (f->kind == KIND_3 && row % 3 == 0) {
      /* z cancels most of x * y: the sum's leading bits vanish. */
      double x = arg(a.x), y = arg(a.y);
      if (is_float) x = argf(form_arg(a.x)), y = argf(form_arg(a.y));
      a.z = bits_of(-(x * y)) ^ (next_word() & 3);
    }
    if (f->kind == KIND_REMQUO || (f->kind == KIND_2 && row % 4 == 0)) {
      /* x near a multiple of y, where remainders are hard. */
      double y = arg(a.y), q = (double)(long long)(unit() * 1e6);
      a.x = bits_of(q * y) ^ (next_word() & 3);
    }
    if (f->kind == KIND_DI || f->kind == KIND_DL)
      a.n = row % 8 == 0 ? (long long)(int)next_word() : (long long)(next_word() % 4400) - 2200;
    if (f->kind == KIND_TOWARD) toward_near(&a, is_float ? (double)argf(form_arg(a.x)) : arg(a.x));
    run_args(f, &a);
  }
}

int main(void) {
  const struct function* f;
  for (f = functions; f->name; ++f)
    for (is_float = 0; is_float < 2; ++is_float) {
      run_specials(f);
      run_hard_cases(f);
      run_random(f);
    }
  return 0;
}
