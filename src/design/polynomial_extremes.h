// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extremes of a polynomial on the unit interval: the peaks of bending moment and deflection of a
// member between its sample points, where the combined result is a polynomial of the position.
// p(u) = c[0] + c[1] u + ... + c[degree] u^degree, 0 <= u <= 1, degree at most kMaxPolynomialDegree.

namespace kirvos {

inline constexpr int kMaxPolynomialDegree = 5;

double PolynomialValue(const double* c, int degree, double u);

// Roots of p strictly inside (0, 1), ascending; returns their number (at most degree). Degrees 1 and 2
// in closed form; higher degrees by safeguarded Newton steps on the pieces between the roots of p', where p is
// monotone and so holds at most one root (a root where p only touches 0 is not reported).
int PolynomialRootsInUnit(const double* c, int degree, double* roots);

struct PolynomialRange {
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
};

// Smallest and largest value of p on [0, 1] (ends included) and where they lie: the extremes are at
// an end or at a root of p'. Of equal values the first met (from u = 0) is kept.
PolynomialRange PolynomialExtremes(const double* c, int degree);

}  // namespace kirvos
