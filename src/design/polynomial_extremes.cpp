// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/polynomial_extremes.h"

#include <algorithm>  // std::max, std::sort
#include <cmath>      // std::abs, std::sqrt

namespace kirvos {

namespace {

// A root is taken as found when its bracket or its last step is this narrow (relative to the unit
// interval): far below any length that matters on a member.
constexpr double kRootWidth = 1e-14;

void Derivative(const double* c, int degree, double* d) {
    for (int k = 1; k <= degree; ++k) d[k - 1] = k * c[k];
}

// Highest degree whose coefficient is not negligible against the others: a dropped term changes no
// value on 0 <= u <= 1 by more than 1e-11 of the largest coefficient, and the rounding noise of a fit
// (a quartic deflection fitted as a quintic) does not raise the degree.
int EffectiveDegree(const double* c, int degree) {
    double scale = 0.0;
    for (int k = 0; k <= degree; ++k) scale = std::max(scale, std::abs(c[k]));
    while (degree > 0 && std::abs(c[degree]) <= 1e-11 * scale) --degree;
    return degree;
}

int QuadraticRoots(double a, double b, double c, double* roots) {
    int count = 0;
    auto keep = [&](double u) {
        if (u > 0.0 && u < 1.0) roots[count++] = u;
    };
    if (a == 0.0) {
        if (b != 0.0) keep(-c / b);
        return count;
    }
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0) return 0;
    // The root of the larger magnitude first, the other from the product of the roots: no cancellation.
    const double q = -0.5 * (b + (b >= 0.0 ? std::sqrt(disc) : -std::sqrt(disc)));
    if (q == 0.0) {
        keep(0.0);
        return count;
    }
    keep(q / a);
    if (disc > 0.0) keep(c / q);
    if (count == 2 && roots[0] > roots[1]) std::swap(roots[0], roots[1]);
    return count;
}

}  // namespace

double PolynomialValue(const double* c, int degree, double u) {
    double v = c[degree];
    for (int k = degree - 1; k >= 0; --k) v = v * u + c[k];
    return v;
}

int PolynomialRootsInUnit(const double* c, int degree, double* roots) {
    degree = EffectiveDegree(c, degree);
    if (degree <= 0) return 0;
    if (degree == 1) return QuadraticRoots(0.0, c[1], c[0], roots);
    if (degree == 2) return QuadraticRoots(c[2], c[1], c[0], roots);

    double d[kMaxPolynomialDegree];
    Derivative(c, degree, d);
    double bounds[kMaxPolynomialDegree + 1];
    int pieces = 0;
    bounds[pieces++] = 0.0;
    double critical[kMaxPolynomialDegree];
    const int criticals = PolynomialRootsInUnit(d, degree - 1, critical);
    for (int i = 0; i < criticals; ++i) bounds[pieces++] = critical[i];
    bounds[pieces++] = 1.0;

    int count = 0;
    for (int i = 0; i + 1 < pieces; ++i) {
        double lo = bounds[i];
        double hi = bounds[i + 1];
        const double flo = PolynomialValue(c, degree, lo);
        const double fhi = PolynomialValue(c, degree, hi);
        if (i > 0 && flo == 0.0) {
            roots[count++] = lo;
            continue;
        }
        if (!((flo < 0.0 && fhi > 0.0) || (flo > 0.0 && fhi < 0.0))) continue;
        // Newton steps kept inside the bracket, a halving wherever a step would leave it: p is monotone
        // here, so the bracket always holds the one root and Newton converges in a few steps.
        double u = 0.5 * (lo + hi);
        for (int step = 0; step < 100 && hi - lo > kRootWidth; ++step) {
            double f = c[degree];
            double df = 0.0;
            for (int k = degree - 1; k >= 0; --k) {
                df = df * u + f;
                f = f * u + c[k];
            }
            if (f == 0.0) {
                lo = hi = u;
                break;
            }
            if ((f < 0.0) == (flo < 0.0)) {
                lo = u;
            } else {
                hi = u;
            }
            double next = df != 0.0 ? u - f / df : 0.5 * (lo + hi);
            if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
            if (std::abs(next - u) < kRootWidth) {
                lo = hi = next;
                break;
            }
            u = next;
        }
        const double root = 0.5 * (lo + hi);
        if (root > 0.0 && root < 1.0) roots[count++] = root;
    }
    return count;
}

PolynomialRange PolynomialExtremes(const double* c, int degree) {
    PolynomialRange range;
    range.vMin = range.vMax = PolynomialValue(c, degree, 0.0);
    auto consider = [&](double u) {
        const double v = PolynomialValue(c, degree, u);
        if (v < range.vMin) {
            range.vMin = v;
            range.uMin = u;
        }
        if (v > range.vMax) {
            range.vMax = v;
            range.uMax = u;
        }
    };
    if (degree >= 2) {
        double d[kMaxPolynomialDegree];
        Derivative(c, degree, d);
        double critical[kMaxPolynomialDegree];
        const int count = PolynomialRootsInUnit(d, degree - 1, critical);
        for (int i = 0; i < count; ++i) consider(critical[i]);
    }
    consider(1.0);
    return range;
}

}  // namespace kirvos
