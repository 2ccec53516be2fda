// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/member_peaks.h"

#include <algorithm>  // std::fill, std::max, std::min
#include <cmath>      // std::cos, std::abs, std::lround

#include "design/envelopes.h"
#include "design/polynomial_extremes.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kDeflectionStride = 4;  // t, u, v, w
constexpr int kForceStride = 7;       // t, N, Vy, Vz, T, My, Mz

// Fit points inside a piece (never at its ends, where a point load or a point moment has a jump):
// the Chebyshev points of degree + 1 nodes on 0 < u < 1.
void FitPoints(int degree, double* u) {
    const int n = degree + 1;
    for (int i = 0; i < n; ++i) u[i] = 0.5 * (1.0 - std::cos((2.0 * i + 1.0) * kPi / (2.0 * n)));
}

// Inverse of the Vandermonde matrix of the fit points, row k giving coefficient k from the n values
// (Gauss-Jordan elimination with partial pivoting on a 6 x 6 matrix at most).
void InverseVandermonde(int degree, double* inverse) {
    const int n = degree + 1;
    double u[kMaxPolynomialDegree + 1];
    FitPoints(degree, u);
    double a[kMaxPolynomialDegree + 1][2 * (kMaxPolynomialDegree + 1)] = {};
    for (int i = 0; i < n; ++i) {
        double p = 1.0;
        for (int k = 0; k < n; ++k) {
            a[i][k] = p;
            p *= u[i];
        }
        a[i][n + i] = 1.0;
    }
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r) {
            if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
        }
        if (pivot != col) {
            for (int k = 0; k < 2 * n; ++k) std::swap(a[col][k], a[pivot][k]);
        }
        const double d = a[col][col];
        for (int k = 0; k < 2 * n; ++k) a[col][k] /= d;
        for (int r = 0; r < n; ++r) {
            if (r == col || a[r][col] == 0.0) continue;
            const double f = a[r][col];
            for (int k = 0; k < 2 * n; ++k) a[r][k] -= f * a[col][k];
        }
    }
    // a = [I | V^-1]: coefficient k = sum over i of V^-1[k][i] * value i.
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < n; ++i) inverse[k * n + i] = a[k][n + i];
    }
}

}  // namespace

MemberPeaks::MemberPeaks(const KAIKKI_data& model, const SampleTable& table)
    : degree_(table.Kind() == VerhoKayratVektori::kService ? 5 : 3) {
    const bool service = table.Kind() == VerhoKayratVektori::kService;
    const FEM_kaikki& fem = service ? model.ServiceModel : model.UltimateModel;
    const int n = degree_ + 1;

    firstPiece_.push_back(0);
    for (int m = 0; m < table.Members(); ++m) {
        double start = 0.0;
        for (const double t : fem.MemberLoadBreaks(table.MemberNumber(m))) {
            from_.push_back(start);
            length_.push_back(t - start);
            start = t;
        }
        from_.push_back(start);
        length_.push_back(1.0 - start);
        firstPiece_.push_back(static_cast<int>(from_.size()));
    }
    const std::size_t pieces = from_.size();

    const DOFlukuvektori& cases = fem.Loads.LoadCases();
    for (int c = 0; c < cases.Count(); ++c) loadCase_.push_back(static_cast<int>(std::lround(cases[c])));
    coeff_.assign(loadCase_.size() * pieces * n, 0.0);
    running_.assign(static_cast<std::size_t>(table.Members()), Running{});

    double inverse[(kMaxPolynomialDegree + 1) * (kMaxPolynomialDegree + 1)];
    InverseVandermonde(degree_, inverse);
    double u[kMaxPolynomialDegree + 1];
    FitPoints(degree_, u);

    const int stride = service ? kDeflectionStride : kForceStride;
    const int column = service ? 2 : 6;  // transverse deflection v, moment Mz
    std::vector<double> buffer;
    double ends[12];
    for (std::size_t c = 0; c < loadCase_.size(); ++c) {
        for (int m = 0; m < table.Members(); ++m) {
            const int first = firstPiece_[m];
            const int count = (firstPiece_[m + 1] - first) * n;
            buffer.assign(static_cast<std::size_t>(count * stride), 0.0);
            for (int p = first; p < firstPiece_[m + 1]; ++p) {
                for (int i = 0; i < n; ++i) {
                    buffer[static_cast<std::size_t>(((p - first) * n + i) * stride)] = from_[p] + u[i] * length_[p];
                }
            }
            if (service) {
                fem.MemberDisplacements(table.MemberNumber(m), loadCase_[c], ends, buffer.data(), count, stride);
            } else {
                fem.MemberForces(table.MemberNumber(m), loadCase_[c], ends, buffer.data(), count, stride);
            }
            for (int p = first; p < firstPiece_[m + 1]; ++p) {
                double* a = &coeff_[(c * pieces + static_cast<std::size_t>(p)) * n];
                for (int k = 0; k < n; ++k) {
                    double sum = 0.0;
                    for (int i = 0; i < n; ++i) {
                        sum += inverse[k * n + i] * buffer[static_cast<std::size_t>(((p - first) * n + i) * stride + column)];
                    }
                    a[k] = sum;
                }
            }
        }
    }

    // Between two samples spaced h (relative) the curve lies at most (h^2 / 8) max |d2p/dt2| above the
    // chord; on a piece of relative length l, d2p/dt2 = p''(u) / l^2 and |p''(u)| <= sum of |its
    // coefficients| on 0 <= u <= 1.
    const std::size_t members = static_cast<std::size_t>(table.Members());
    lift_.assign(loadCase_.size() * members, 0.0);
    for (std::size_t m = 0; m < members; ++m) {
        if (firstPiece_[m + 1] - firstPiece_[m] != 1) continue;
        const int first = table.FirstSample(static_cast<int>(m));
        double h = 0.0;
        for (int s = first + 1; s < first + table.SampleCount(static_cast<int>(m)); ++s) {
            h = std::max(h, table.T(s) - table.T(s - 1));
        }
        const int p = firstPiece_[m];
        for (std::size_t c = 0; c < loadCase_.size(); ++c) {
            const double* a = &coeff_[(c * pieces + static_cast<std::size_t>(p)) * n];
            double bound = 0.0;
            for (int k = 2; k < n; ++k) bound += k * (k - 1) * std::abs(a[k]);
            // A little more than the bound, so that rounding in the fit never prunes a true peak.
            lift_[c * members + m] = 1.001 * h * h / 8.0 * bound / (length_[p] * length_[p]);
        }
    }
}

void MemberPeaks::TrackBlock(const DOFlukupariJoukko& set, int first, int count, const SampleTable& table,
                             std::span<const double> samples) {
    if (count <= 0) return;
    const std::size_t width = from_.size() * static_cast<std::size_t>(degree_ + 1);
    const std::size_t members = running_.size();
    const std::size_t length = static_cast<std::size_t>(table.Samples());
    block_.Build(set, first, count, loadCase_);
    absFactors_.resize(block_.factors.size());
    for (std::size_t i = 0; i < absFactors_.size(); ++i) absFactors_[i] = std::abs(block_.factors[i]);
    combined_.resize(static_cast<std::size_t>(count) * width);
    lifts_.resize(static_cast<std::size_t>(count) * members);
    CombineRows(block_.factors.data(), count, block_.Terms(), block_.Rows(coeff_, width).data(),
                static_cast<int>(width), combined_.data());
    CombineRows(absFactors_.data(), count, block_.Terms(), block_.Rows(lift_, members).data(),
                static_cast<int>(members), lifts_.data());
    for (int r = 0; r < count; ++r) {
        const std::size_t row = static_cast<std::size_t>(r);
        Track(table, samples.subspan(row * length, length), combined_.data() + row * width,
              lifts_.data() + row * members);
    }
}

void MemberPeaks::Track(const SampleTable& table, std::span<const double> samples, const double* combined,
                        const double* lifts) {
    const int n = degree_ + 1;
    const std::size_t members = running_.size();
    for (std::size_t m = 0; m < members; ++m) {
        Running& r = running_[m];
        if (r.filled && firstPiece_[m + 1] - firstPiece_[m] == 1) {
            const int first = table.FirstSample(static_cast<int>(m));
            double lo = samples[static_cast<std::size_t>(first)];
            double hi = lo;
            for (int s = first + 1; s < first + table.SampleCount(static_cast<int>(m)); ++s) {
                lo = std::min(lo, samples[static_cast<std::size_t>(s)]);
                hi = std::max(hi, samples[static_cast<std::size_t>(s)]);
            }
            const double lift = lifts[m];
            if (hi + lift <= r.vMax && lo - lift >= r.vMin) continue;
        }
        for (int p = firstPiece_[m]; p < firstPiece_[m + 1]; ++p) {
            const PolynomialRange range = PolynomialExtremes(combined + static_cast<std::size_t>(p) * n, degree_);
            const double tMin = from_[p] + range.uMin * length_[p];
            const double tMax = from_[p] + range.uMax * length_[p];
            if (!r.filled) {
                r = {true, tMin, range.vMin, tMax, range.vMax};
                continue;
            }
            if (range.vMin < r.vMin) {
                r.vMin = range.vMin;
                r.tMin = tMin;
            }
            if (range.vMax > r.vMax) {
                r.vMax = range.vMax;
                r.tMax = tMax;
            }
        }
    }
}

std::vector<std::vector<double>> MemberPeaks::Positions(const SampleTable& table) const {
    std::vector<std::vector<double>> positions(running_.size());
    for (std::size_t m = 0; m < running_.size(); ++m) {
        const Running& r = running_[m];
        if (!r.filled) continue;
        const int first = table.FirstSample(static_cast<int>(m));
        const int last = first + table.SampleCount(static_cast<int>(m)) - 1;
        if (last <= first) continue;
        const double x0 = table.X(first);
        const double x1 = table.X(last);
        std::vector<double>& list = positions[m];
        for (const double t : {std::min(r.tMin, r.tMax), std::max(r.tMin, r.tMax)}) {
            const double x = x0 + t * (x1 - x0);
            bool held = !list.empty() && std::abs(x - (x0 + list.back() * (x1 - x0))) < kSameX;
            for (int s = first; s <= last && !held; ++s) held = std::abs(table.X(s) - x) < kSameX;
            if (!held) list.push_back(t);
        }
    }
    return positions;
}

}  // namespace kirvos
