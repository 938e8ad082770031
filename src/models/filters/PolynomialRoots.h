// Roots of complex polynomials by Laguerre's method with deflation and optional polishing.
#pragma once

#include <complex>

using complex = std::complex<float>;

/** Highest degree polynomialRoots accepts. */
constexpr int maxPolynomialDegree = 20;

/** Roots of the polynomial a[0] + a[1] z + ... + a[degree] z^degree, written to roots[1..degree] sorted by
    ascending real part (roots[0] untouched). When the largest real part of the coefficients is below 1e-4 the
    real parts of a are scaled up in place. Degrees above 20 (or negative ones) do nothing. */
void polynomialRoots(complex* a, unsigned degree, complex* roots, bool polish);

/** Improves *x towards a root of the polynomial of the given degree by Laguerre's method, in at most 28
    iterations; the count used is stored through iterations. */
void laguerreRoot(const complex* a, int degree, complex* x, int* iterations);
