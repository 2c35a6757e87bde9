#!/usr/bin/env python3
"""Writes the polynomial tables of erfc and lgamma (_velk_erfc_table.c,
_velk_lgamma_table.c). Needs mpmath.

    python3 gen_erf_gamma.py [output folder]

Each function is cut into intervals [a, b] of exact doubles; on each, a
polynomial in t = x - m (m the middle, a short double, so that t is exact)
is the Chebyshev interpolant of the function, of the lowest degree whose
relative error on a dense grid is below 2^-62; an interval that needs more
than MAX_DEGREE is halved. The coefficients are pairs (hi, lo): hi + lo is
the coefficient within 2^-106 of it.

    erfc:   g(x) = erfc(x) exp(x^2) on [1/2, 27.25]
    lgamma: R(x) = lgamma(x) / ((x - 1)(x - 2)) on [1, 3]"""
import sys
import mpmath as mp

mp.mp.dps = 60
out = sys.argv[1] if len(sys.argv) > 1 else "."
MAX_DEGREE = 24
GOAL = mp.mpf(2) ** -62


def rnd(v):
    if v == 0:
        return mp.mpf(0)
    m, e = mp.frexp(v)
    return mp.ldexp(mp.nint(m * 2**53), e - 53)


def pair(v):
    hi = rnd(v)
    return hi, rnd(v - hi)


def fit(f, a, b):
    """(m, coefficients from degree 0 up) or None."""
    m = rnd((a + b) / 2)
    lo, hi = a - m, b - m
    grid = [lo + (hi - lo) * (i + 0.5) / 400 for i in range(400)]
    values = [f(m + t) for t in grid]
    for n in range(6, MAX_DEGREE + 1):
        coefficients, _ = mp.chebyfit(lambda t: f(m + t), [lo, hi], n + 1, error=True)
        coefficients = [pair(c) for c in reversed(coefficients)]
        worst = 0
        for t, v in zip(grid, values):
            p = mp.mpf(0)
            for c in reversed(coefficients):
                p = p * t + c[0] + c[1]
            worst = max(worst, abs(p / v - 1))
        if worst < GOAL:
            return m, coefficients, worst
    return None


def pieces(f, a, b):
    found = fit(f, a, b)
    if found is None:
        middle = (a + b) / 2
        return pieces(f, a, middle) + pieces(f, middle, b)
    return [(a, b) + found]


def write(name, what, f, cuts):
    result = []
    for a, b in zip(cuts, cuts[1:]):
        result += pieces(f, mp.mpf(a), mp.mpf(b))
    lines = ["/* Written by gen_erf_gamma.py: %s. Each row: the interval's upper end," % what,
             " * its middle m, the degree, then the coefficients of t = x - m from",
             " * degree 0 up as pairs (hi, lo). */",
             '#include "_velk_erf_gamma.h"', "",
             "const struct _velk_piece _velk_%s_pieces[] = {" % name]
    worst = 0
    for a, b, m, coefficients, error in result:
        worst = max(worst, error)
        body = ", ".join("{%s, %s}" % (float(c[0]).hex(), float(c[1]).hex()) for c in coefficients)
        lines.append("    {%s, %s, %d, {%s}}," % (float(b).hex(), float(m).hex(), len(coefficients) - 1, body))
    lines.append("};")
    lines.append("const int _velk_%s_piece_count = %d;" % (name, len(result)))
    with open("%s/_velk_%s_table.c" % (out, name), "w") as file:
        file.write("\n".join(lines) + "\n")
    print(name, len(result), "pieces, largest degree", max(len(r[3]) - 1 for r in result),
          "worst relative error 2^%.1f" % float(mp.log(worst, 2)))


write("erfc", "erfc(x) exp(x^2) on [1/2, 27.25]", lambda x: mp.erfc(x) * mp.exp(x * x),
      [0.5, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 20, 27.25])
def lgamma_ratio(x):
    """lgamma(x) / ((x - 1)(x - 2)), by its limits at the zeros 1 and 2."""
    if x == 1 or x == 2:
        return mp.digamma(x) / (2 * x - 3)  # the derivative of (x - 1)(x - 2) there
    return mp.loggamma(x) / ((x - 1) * (x - 2))


write("lgamma", "lgamma(x) / ((x - 1)(x - 2)) on [1, 3]", lgamma_ratio, [1, 1.5, 2, 2.5, 3])

# erf(x) / x = sum of c_n x^(2n), c_n = 2/sqrt(pi) (-1)^n / (n! (2n + 1)):
# for |x| < 1 the terms after n = 20 are below 2^-66 of the sum.
series = [2 / mp.sqrt(mp.pi) * (-1) ** n / (mp.factorial(n) * (2 * n + 1)) for n in range(21)]
with open("%s/_velk_erf_series.c" % out, "w") as file:
    file.write("/* Written by gen_erf_gamma.py: the Taylor coefficients of erf(x) / x in x^2,\n"
               " * 2/sqrt(pi) (-1)^n / (n! (2n + 1)) for n = 0 to 20, as pairs (hi, lo). */\n"
               '#include "_velk_erf_gamma.h"\n\nconst double _velk_erf_series[21][2] = {\n')
    for c in series:
        hi, lo = pair(c)
        file.write("    {%s, %s},\n" % (float(hi).hex(), float(lo).hex()))
    file.write("};\n")

# lgamma left of -2 near its zeros, where log(pi / |y sin(pi y)|) and
# lgamma(y) cancel: on each window around a zero z where |lgamma| < 1,
# lgamma(x) = (x - z) Q(x), Q from pieces (relative 2^-62) and x - z an exact
# pair. For x < -18 no double lies where |lgamma| < 1 save at the poles'
# own ulp: 1/18! is below a tenth of an ulp there.
LAST_POLE = 17


def lgamma_real(x):
    return mp.log(abs(mp.gamma(x)))


def solve(f, a, b):
    """The root of f in [a, b], f(a) and f(b) of opposite signs."""
    return mp.findroot(f, (a, b), solver="illinois", tol=mp.mpf(2) ** -180, maxsteps=400)


def zero_windows():
    """(low, high, zero) for each zero; the window stays an ulp off the poles."""
    windows = []
    for n in range(2, LAST_POLE + 1):
        ulp = mp.mpf(2) ** (int(mp.floor(mp.log(n + 1, 2))) - 52)
        low, high = -n - 1 + ulp / 4, -n - ulp / 4
        xmin = solve(mp.digamma, low, high)
        depth = lgamma_real(xmin)
        for a, b in ((low, xmin), (xmin, high)):
            pole_side = a if a == low else b
            if lgamma_real(pole_side) <= 0:
                continue  # the zero lies closer to the pole than any double
            z = solve(lgamma_real, a, b)
            if abs(lgamma_real(pole_side)) < 1:
                outer = pole_side
            else:
                outer = solve(lambda x: lgamma_real(x) - 1, pole_side, z)
            inner = xmin if depth > -1 else solve(lambda x: lgamma_real(x) + 1, z, xmin)
            windows.append((min(outer, inner), max(outer, inner), z))
    return windows


def write_zeros():
    lines = ["/* Written by gen_erf_gamma.py: lgamma(x) / (x - z) near each zero z of",
             " * lgamma left of -2, where |lgamma| < 1. Each row: the window's ends, the",
             " * zero as a pair, the middle m, the degree, then the coefficients of",
             " * t = x - m from degree 0 up as pairs (hi, lo). */",
             '#include "_velk_erf_gamma.h"', "",
             "const struct _velk_zero_piece _velk_lgamma_zero_pieces[] = {"]
    count, worst, degree = 0, 0, 0
    for a, b, z in zero_windows():
        # The ends as doubles, an ulp inside where rounding put one on a pole.
        za, zb = rnd(a), rnd(b)
        if za == mp.floor(za):
            za += mp.mpf(2) ** (mp.frexp(za)[1] - 53)
        if zb == mp.floor(zb):
            zb -= mp.mpf(2) ** (mp.frexp(zb)[1] - 53)
        if zb <= za:
            continue
        zh, zl = pair(z)
        q = lambda x: lgamma_real(x) / (x - z)
        for lo, hi, m, coefficients, error in pieces(q, za, zb):
            if not all(mp.isfinite(c[0]) and abs(c[0]) < 2**1000 for c in coefficients):
                continue  # a window of an ulp or two: its coefficients overflow
            m = rnd(m)
            worst, degree = max(worst, error), max(degree, len(coefficients) - 1)
            body = ", ".join("{%s, %s}" % (float(c[0]).hex(), float(c[1]).hex()) for c in coefficients)
            lines.append("    {%s, %s, {%s, %s}, %s, %d, {%s}}," % (float(rnd(lo)).hex(), float(rnd(hi)).hex(),
                         float(zh).hex(), float(zl).hex(), float(m).hex(), len(coefficients) - 1, body))
            count += 1
    lines.append("};")
    lines.append("const int _velk_lgamma_zero_piece_count = %d;" % count)
    with open("%s/_velk_lgamma_zero_table.c" % out, "w") as file:
        file.write("\n".join(lines) + "\n")
    print("lgamma zeros", count, "pieces, largest degree", degree, "worst relative error 2^%.1f" % float(mp.log(worst, 2)))


write_zeros()
