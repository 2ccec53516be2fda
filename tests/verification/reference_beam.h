// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A continuous beam of constant stiffness on pinned supports with cantilevers, solved by the
// three-moment equation and statics alone: the tests' own model, sharing nothing with the frame
// solver, against which the program's analysis is compared. Lengths mm, forces N, loads downward
// positive (point loads N, uniform loads N/mm); moments sagging positive, shear V = dM/dx.

#include <algorithm>
#include <cmath>
#include <vector>

namespace kirvos::verification {

struct BeamLoad {
    bool point = false;
    double a = 0.0;  // position of a point load, start of a uniform load
    double b = 0.0;  // end of a uniform load
    double q = 0.0;  // N (point) or N/mm (uniform)
};

class ReferenceBeam {
public:
    // supports: x of every support, ascending; length: the beam's whole length (0 .. length).
    ReferenceBeam(std::vector<double> supports, double length) : x_(std::move(supports)), length_(length) {}

    void Solve(const std::vector<BeamLoad>& loads) {
        loads_ = loads;
        const int n = static_cast<int>(x_.size()) - 1;  // spans between supports
        std::vector<double> m(n + 1, 0.0);
        // The cantilevers' moments at the outer supports follow from statics.
        m[0] = -MomentOfLoads(0.0, x_[0], x_[0]);
        m[n] = MomentOfLoads(x_[n], length_, x_[n]);  // (x_n − a) < 0 for every load beyond
        // Three-moment equation at every inner support i: M(i-1) L(i) + 2 M(i) (L(i) + L(i+1)) + M(i+1) L(i+1)
        // = -6 EI (θR of span i + θL of span i+1), θ of the simply supported spans under their loads.
        const int unknowns = n - 1;
        if (unknowns > 0) {
            std::vector<std::vector<double>> a(unknowns, std::vector<double>(unknowns + 1, 0.0));
            for (int i = 1; i < n; ++i) {
                const double Ll = x_[i] - x_[i - 1], Lr = x_[i + 1] - x_[i];
                std::vector<double>& row = a[i - 1];
                row[i - 1] = 2 * (Ll + Lr);
                double rhs = -6 * (EndRotation(i - 1, false) + EndRotation(i, true));
                if (i - 1 >= 1)
                    row[i - 2] = Ll;
                else
                    rhs -= m[0] * Ll;
                if (i + 1 <= n - 1)
                    row[i] = Lr;
                else
                    rhs -= m[n] * Lr;
                row[unknowns] = rhs;
            }
            // Gaussian elimination; the matrix is diagonally dominant.
            for (int c = 0; c < unknowns; ++c) {
                for (int r = c + 1; r < unknowns; ++r) {
                    const double f = a[r][c] / a[c][c];
                    for (int k = c; k <= unknowns; ++k) a[r][k] -= f * a[c][k];
                }
            }
            for (int c = unknowns - 1; c >= 0; --c) {
                double s = a[c][unknowns];
                for (int k = c + 1; k < unknowns; ++k) s -= a[c][k] * m[k + 1];
                m[c + 1] = s / a[c][c];
            }
        }
        // Reactions from the shear on either side of every support.
        reactions_.assign(n + 1, 0.0);
        for (int s = 0; s <= n; ++s) {
            double left = -LoadBetween(0.0, x_[s]);  // the left cantilever's end shear
            double right = LoadBetween(x_[s], length_);
            if (s > 0) left = (m[s] - m[s - 1]) / (x_[s] - x_[s - 1]) - FreeReaction(s - 1, false);
            if (s < n) right = (m[s + 1] - m[s]) / (x_[s + 1] - x_[s]) + FreeReaction(s, true);
            reactions_[s] = right - left;
        }
    }

    double Reaction(int support) const { return reactions_[support]; }
    int SupportCount() const { return static_cast<int>(x_.size()); }

    // Moment at x by statics from the left end.
    double Moment(double x) const {
        double m = 0.0;
        for (std::size_t s = 0; s < x_.size(); ++s) {
            if (x_[s] < x) m += reactions_[s] * (x - x_[s]);
        }
        return m - MomentOfLoads(0.0, x, x);
    }
    // Shear just left (right = false) or right of x.
    double Shear(double x, bool right) const {
        double v = 0.0;
        for (std::size_t s = 0; s < x_.size(); ++s) {
            if (x_[s] < x || (right && x_[s] == x)) v += reactions_[s];
        }
        for (const BeamLoad& l : loads_) {
            if (l.point) {
                if (l.a < x || (right && l.a == x)) v -= l.q;
            } else {
                v -= l.q * std::max(0.0, std::min(l.b, x) - l.a);
            }
        }
        return v;
    }

    // Deflection at x (upward positive) for the bending stiffness EI: EI·w'' = M, w = 0 at the supports.
    // The double integral of M is exact: M is piecewise quadratic between the break points.
    double Deflection(double x, double EI) const {
        const double s0 = x_.front(), s1 = x_.size() > 1 ? x_[1] : x_.front();
        const double d0 = DoubleIntegral(s0), d1 = DoubleIntegral(s1);
        const double slope = s1 > s0 ? (d1 - d0) / (s1 - s0) : 0.0;
        return (DoubleIntegral(x) - d0 - slope * (x - s0)) / EI;
    }

private:
    // ∫₀ˣ (x − t)·M(t) dt, by Simpson's rule between the break points, where the integrand is cubic.
    double DoubleIntegral(double x) const {
        std::vector<double> points{0.0, x};
        for (const double s : x_) points.push_back(s);
        for (const BeamLoad& l : loads_) {
            points.push_back(l.a);
            if (!l.point) points.push_back(l.b);
        }
        std::sort(points.begin(), points.end());
        double sum = 0.0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const double a = std::max(points[i], 0.0), b = std::min(points[i + 1], x);
            if (b <= a) continue;
            auto f = [&](double t) { return (x - t) * Moment(t); };
            sum += (b - a) / 6 * (f(a) + 4 * f(0.5 * (a + b)) + f(b));
        }
        return sum;
    }
    // Sum of the loads between x0 and x1 (N).
    double LoadBetween(double x0, double x1) const {
        double sum = 0.0;
        for (const BeamLoad& l : loads_) {
            if (l.point) {
                if (x0 <= l.a && l.a < x1) sum += l.q;
            } else {
                sum += l.q * std::max(0.0, std::min(l.b, x1) - std::max(l.a, x0));
            }
        }
        return sum;
    }
    // Moment about xp of the loads between x0 and x1, positive for loads left of xp.
    double MomentOfLoads(double x0, double x1, double xp) const {
        double sum = 0.0;
        for (const BeamLoad& l : loads_) {
            if (l.point) {
                if (x0 <= l.a && l.a < x1) sum += l.q * (xp - l.a);
            } else {
                const double c = std::max(l.a, x0), d = std::min(l.b, x1);
                if (d > c) sum += l.q * (d - c) * (xp - 0.5 * (c + d));
            }
        }
        return sum;
    }
    // EI times the end rotation of span i (supports i, i+1) taken simply supported: left or right end.
    double EndRotation(int i, bool leftEnd) const {
        const double x0 = x_[i], L = x_[i + 1] - x_[i];
        double sum = 0.0;
        for (const BeamLoad& l : loads_) {
            if (l.point) {
                const double a = l.a - x0;
                if (a <= 0.0 || a >= L) continue;
                const double b = L - a;
                sum += l.q * a * b * (leftEnd ? L + b : L + a) / (6 * L);
            } else {
                const double c = std::max(l.a - x0, 0.0), d = std::min(l.b - x0, L);
                if (d <= c) continue;
                auto F = [&](double u) {
                    return leftEnd ? L * L * u * u - L * u * u * u + u * u * u * u / 4
                                   : L * L * u * u / 2 - u * u * u * u / 4;
                };
                sum += l.q * (F(d) - F(c)) / (6 * L);
            }
        }
        return sum;
    }
    // Reaction of span i taken simply supported under its own loads, at its left or right end.
    double FreeReaction(int i, bool leftEnd) const {
        const double x0 = x_[i], L = x_[i + 1] - x_[i];
        double sum = 0.0;
        for (const BeamLoad& l : loads_) {
            if (l.point) {
                const double a = l.a - x0;
                if (a < 0.0 || a >= L) continue;
                sum += l.q * (leftEnd ? (L - a) / L : a / L);
            } else {
                const double c = std::max(l.a - x0, 0.0), d = std::min(l.b - x0, L);
                if (d <= c) continue;
                const double w = l.q * (d - c), u = 0.5 * (c + d);
                sum += w * (leftEnd ? (L - u) / L : u / L);
            }
        }
        return sum;
    }

    std::vector<double> x_;
    double length_;
    std::vector<BeamLoad> loads_;
    std::vector<double> reactions_;
};

}  // namespace kirvos::verification
