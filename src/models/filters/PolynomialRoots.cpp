// Roots of complex polynomials by Laguerre's method with deflation and optional polishing.
#include "models/filters/PolynomialRoots.h"

#include <algorithm>
#include <cmath>

namespace
{
// Finds the roots of a polynomial one at a time: laguerreRoot homes in on a root, polynomialRoots
// divides it out and repeats on the smaller polynomial. The roots can then be polished against the
// full polynomial before they are sorted. Coefficients run from the constant term upwards, and
// roots are stored from index 1.
constexpr int maxIterations = 28;
// Every stepsBetweenFractions-th iteration takes a fractional step to break limit cycles.
constexpr int stepsBetweenFractions = 20;
// Indexed by iter / stepsBetweenFractions, so with 28 iterations just entry 1 (0.5) is reached, at
// iteration 20. A limit of 180 or more would run past the nine entries.
constexpr float fractions[] = {0.0f, 0.5f, 0.25f, 0.75f, 0.13f, 0.38f, 0.62f, 0.88f, 1.0f};
constexpr float roundOff = 1e-13f;
} // namespace

void laguerreRoot(const complex* a, int degree, complex* x, int* iterations)
{
    const auto m = static_cast<float>(degree);
    for (int iter = 1; iter <= maxIterations; ++iter)
    {
        *iterations = iter;
        complex b = a[degree];
        float err = std::abs(b);
        complex d{};
        complex f{};
        const float absX = std::abs(*x);
        // Horner's scheme leaves the value in b, the first derivative in d and half the second
        // derivative in f. The order f, d, b matters because each uses the previous value of the
        // next.
        for (int j = degree - 1; j >= 0; --j)
        {
            f = *x * f + d;
            d = *x * d + b;
            b = *x * b + a[j];
            err = std::abs(b) + absX * err;
        }
        // Returning here when b is zero also protects the divisions by b below.
        if (std::abs(b) <= roundOff * err)
            return;

        const complex g = d / b;
        const complex g2 = g * g;
        const complex h = g2 - 2.0f * f / b;
        const complex sq = std::sqrt((m - 1.0f) * (m * h - g2));
        complex gp = g + sq;
        const complex gm = g - sq;
        const float absP = std::abs(gp);
        const float absM = std::abs(gm);
        // The larger denominator gives the smaller step. For 2 - 3z + z^2 at 0, g = -1.5 and sq =
        // 0.5, so gm = -2 wins, dx = -1 and x lands on the root 1. If both are zero, a step of
        // length 1 + |x| moves x elsewhere.
        if (absP < absM)
            gp = gm;
        const complex dx = std::max(absP, absM) > 0.0f
                               ? m / gp
                               : std::exp(std::log(1.0f + absX)) *
                                     complex(std::cos(static_cast<float>(iter)), std::sin(static_cast<float>(iter)));
        const complex x1 = *x - dx;
        // The step is too small to change x in float, so further iterations would gain nothing.
        if (*x == x1)
            return;
        if (iter % stepsBetweenFractions != 0)
            *x = x1;
        else
            *x -= fractions[iter / stepsBetweenFractions] * dx;
    }
}

void polynomialRoots(complex* a, unsigned degree, complex* roots, bool polish)
{
    const int n = static_cast<int>(degree);
    // The work array holds at most maxPolynomialDegree + 1 coefficients: larger degrees would overrun it.
    if (n < 0 || n > maxPolynomialDegree)
        return;

    float amax = 0.0f;
    for (int i = 0; i <= n; ++i)
        amax = std::max(amax, std::fabs(a[i].real()));
    // A common factor on real coefficients does not move the roots. The test for amax > 0 avoids
    // dividing an all-zero polynomial by zero.
    if (amax > 0.0f && amax < 1e-4f)
        for (int i = 0; i <= n; ++i)
            a[i].real(a[i].real() / amax);

    complex work[maxPolynomialDegree + 1];
    std::copy(a, a + n + 1, work);
    int iterations = 0;
    for (int j = n; j >= 1; --j)
    {
        complex x{};
        laguerreRoot(work, j, &x, &iterations);
        if (std::fabs(x.imag()) <= 8e-12f * std::fabs(x.real()))
            x.imag(0.0f);
        roots[j] = x;
        // Synthetic division by (z - x), dropping the remainder: {2, -3, 1} with root 1 becomes
        // {-2, 1}.
        complex b = work[j];
        for (int jj = j - 1; jj >= 0; --jj)
        {
            const complex c = work[jj];
            work[jj] = b;
            b = x * b + c;
        }
    }

    // Deflation passes rounding errors on to later roots, so each is refined on the undivided
    // coefficients in a.
    if (polish)
        for (int j = 1; j <= n; ++j)
            laguerreRoot(a, n, &roots[j], &iterations);

    // Insertion sort from index 1; equal real parts keep their order.
    for (int j = 2; j <= n; ++j)
    {
        const complex x = roots[j];
        int i = j - 1;
        for (; i >= 1 && roots[i].real() > x.real(); --i)
            roots[i + 1] = roots[i];
        roots[i + 1] = x;
    }
}
