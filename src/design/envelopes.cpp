// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/envelopes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "design/checks_hook.h"
#include "design/combination_product.h"
#include "design/member_peaks.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

using Envelope = VerhoKayratVektori;

// Sample spacing is the whole length of the sheeting divided by this.
constexpr double kIntervalsOverLength = 80.0;
// Doubles per sample in the buffer passed to MemberDisplacements. Slot 0 carries the position t
// in, and Build keeps slot 2.
constexpr int kDeflectionStride = 4;  // t, u, v, w
// Doubles per sample for MemberForces. Build keeps slot 6 as the primary value and slot 2 as the
// secondary value.
constexpr int kForceStride = 7;       // t, N, Vy, Vz, T, My, Mz
// Combinations combined at once: enough to read each load case's row once for many, few enough that
// the block's rows stay in the processor's cache.
constexpr int kCombinationBlock = 8;

}  // namespace

// Samples each member at the default spacing.
SampleTable::SampleTable(const KAIKKI_data& model, int kind) : kind_(kind) { Build(model, nullptr); }

// Samples member m of the envelope order at the given fractions of its length. A member with no
// entry in positions gets no samples.
SampleTable::SampleTable(const KAIKKI_data& model, int kind, const std::vector<std::vector<double>>& positions)
    : kind_(kind) {
    Build(model, &positions);
}

// Fills the per-member sample positions and a table of values per load case. Row c of primary_
// (and secondary_) holds load case c's value at every sample. The samples of member m are the
// indices first_[m] to first_[m + 1] - 1.
void SampleTable::Build(const KAIKKI_data& model, const std::vector<std::vector<double>>* positions) {
    const FEM_kaikki& fem = kind_ == VerhoKayratVektori::kService ? model.ServiceModel : model.UltimateModel;
    const ElementtiVektori& elements = model.Elements;

    // Envelope order: ascending part, then element, members of equal key in member table order.
    const int members = fem.Members.Count();
    std::vector<int> order(static_cast<std::size_t>(members));
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> partOf(static_cast<std::size_t>(members));
    for (int i = 0; i < members; ++i) partOf[i] = elements.PartOfElement(fem.Members.Int(i, 0));
    // A stable sort keeps members with equal part and element in member-table order. A second
    // table built from the same model and kind therefore lists the same members in the same order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (partOf[a] != partOf[b]) return partOf[a] < partOf[b];
        return fem.Members.Int(a, 0) < fem.Members.Int(b, 0);
    });

    // Example: a 12000 mm sheeting gives a 150 mm spacing.
    const double spacing = model.Spans.TotalLength() / kIntervalsOverLength;
    first_.push_back(0);
    for (const int i : order) {
        const int number = fem.Members.Int(i, 0);
        double start = 0.0, end = 0.0;
        elements.ElementExtent(number, start, end);
        const double L = fem.MemberLength(number);
        memberNumber_.push_back(number);
        part_.push_back(partOf[i]);
        const std::size_t m = memberNumber_.size() - 1;
        if (positions != nullptr) {
            const std::vector<double> none;
            // Positions are indexed by envelope order m, not by the member-table index i.
            for (const double t : m < positions->size() ? (*positions)[m] : none) {
                t_.push_back(t);
                x_.push_back(start + t * L);
            }
        } else {
            // Example: L = 1000 and spacing 150 give n = 6, so seven samples at t = 0, 1/6, ...,
            // 1. Both ends are always sampled, and every member gets at least three samples.
            int n = spacing > 0.0 ? static_cast<int>(std::floor(L / spacing)) : 2;
            n = std::max(n, 2);
            for (int p = 0; p <= n; ++p) {
                t_.push_back(static_cast<double>(p) / n);
                x_.push_back(start + p * L / n);
            }
        }
        // The closing entry makes first_ one longer than the member count, so first_[m + 1] is
        // valid for the last member.
        first_.push_back(static_cast<int>(x_.size()));
    }

    const DOFlukuvektori& cases = fem.Loads.LoadCases();
    const std::size_t samples = x_.size();
    for (int c = 0; c < cases.Count(); ++c) loadCaseNumber_.push_back(static_cast<int>(std::lround(cases[c])));
    // Zero-filled, one row per load case. Only the ultimate limit state keeps a secondary row set.
    primary_.assign(loadCaseNumber_.size() * samples, 0.0);
    if (kind_ != VerhoKayratVektori::kService) secondary_.assign(primary_.size(), 0.0);

    const int stride = kind_ == VerhoKayratVektori::kService ? kDeflectionStride : kForceStride;
    std::vector<double> buffer;
    double ends[12];
    for (std::size_t c = 0; c < loadCaseNumber_.size(); ++c) {
        for (int m = 0; m < Members(); ++m) {
            const int count = SampleCount(m);
            // Members with no samples can occur only with given positions.
            if (count == 0) continue;
            buffer.assign(static_cast<std::size_t>(count * stride), 0.0);
            // Slot 0 of each sample must hold its position t before the member call.
            for (int p = 0; p < count; ++p) buffer[static_cast<std::size_t>(p * stride)] = t_[first_[m] + p];
            double* primary = &primary_[c * samples + static_cast<std::size_t>(first_[m])];
            if (kind_ == VerhoKayratVektori::kService) {
                fem.MemberDisplacements(memberNumber_[m], loadCaseNumber_[c], ends, buffer.data(), count, stride);
                for (int p = 0; p < count; ++p) primary[p] = buffer[static_cast<std::size_t>(p * stride + 2)];
            } else {
                fem.MemberForces(memberNumber_[m], loadCaseNumber_[c], ends, buffer.data(), count, stride);
                double* secondary = &secondary_[c * samples + static_cast<std::size_t>(first_[m])];
                for (int p = 0; p < count; ++p) {
                    primary[p] = buffer[static_cast<std::size_t>(p * stride + 6)];    // Mz
                    secondary[p] = buffer[static_cast<std::size_t>(p * stride + 2)];  // Vy
                }
            }
        }
    }
}

// Produces pairs of (index into loadCases, factor) and drops zero factors. Both lists must ascend.
// Example: keys {2, 5} and loadCases {1, 2, 3, 5} give indices 1 and 3. Load cases absent from the
// combination contribute nothing.
void CombinationFactors(const DOFlukuparivektori& combination, const std::vector<int>& loadCases,
                        std::vector<std::pair<int, double>>& factors) {
    // Both lists ascend: one merge instead of a search per load case.
    factors.clear();
    const std::vector<int>& keys = combination.Keys();
    std::size_t k = 0;
    for (std::size_t c = 0; c < loadCases.size() && k < keys.size(); ++c) {
        while (k < keys.size() && keys[k] < loadCases[c]) ++k;
        if (k < keys.size() && keys[k] == loadCases[c]) {
            const double factor = combination.ValueAt(static_cast<int>(k));
            if (factor != 0.0) factors.emplace_back(static_cast<int>(c), factor);
        }
    }
}

void SampleTable::Combine(const DOFlukuparivektori& combination, std::vector<double>& primary,
                          std::vector<double>& secondary) const {
    const std::size_t samples = x_.size();
    primary.assign(samples, 0.0);
    secondary.assign(kind_ == VerhoKayratVektori::kService ? 0 : samples, 0.0);
    // thread_local keeps one buffer per thread, reused across calls without shared state.
    thread_local std::vector<std::pair<int, double>> factors;
    CombinationFactors(combination, loadCaseNumber_, factors);
    // Each output value is the sum, over the combination's load cases, of factor times that case's
    // row.
    for (const auto& [index, factor] : factors) {
        const std::size_t c = static_cast<std::size_t>(index);
        const double* p = &primary_[c * samples];
        for (std::size_t s = 0; s < samples; ++s) primary[s] += factor * p[s];
        if (!secondary.empty()) {
            const double* q = &secondary_[c * samples];
            for (std::size_t s = 0; s < samples; ++s) secondary[s] += factor * q[s];
        }
    }
}

// Outputs hold count rows of Samples() values. Row r belongs to combination first + r of the set.
void SampleTable::CombineBlock(const DOFlukupariJoukko& set, int first, int count, std::vector<double>& primary,
                               std::vector<double>& secondary) const {
    if (count <= 0) {
        primary.clear();
        secondary.clear();
        return;
    }
    thread_local FactorBlock block;
    block.Build(set, first, count, loadCaseNumber_);
    CombineBlock(block, count, primary, secondary);
}

void SampleTable::CombineBlock(const FactorBlock& block, int count, std::vector<double>& primary,
                               std::vector<double>& secondary) const {
    // A service table leaves secondary empty. Callers test secondary.empty() to tell the two kinds
    // apart.
    const std::size_t samples = x_.size();
    const std::size_t rows = count > 0 ? static_cast<std::size_t>(count) : 0;
    primary.resize(rows * samples);
    secondary.resize(kind_ == VerhoKayratVektori::kService ? 0 : rows * samples);
    if (rows == 0) return;
    const int n = static_cast<int>(samples);
    CombineRows(block.factors.data(), count, block.Terms(), block.Rows(primary_, samples).data(), n, primary.data());
    if (!secondary.empty()) {
        CombineRows(block.factors.data(), count, block.Terms(), block.Rows(secondary_, samples).data(), n,
                    secondary.data());
    }
}

// One record per sample of one combination, so min equals max.
void SampleTable::AppendRecords(const std::vector<double>& primary, const std::vector<double>& secondary,
                                VerhoKayratVektori& samples) const {
    int integers[Envelope::kIntegerFields] = {};
    double reals[Envelope::kRealFields] = {};
    integers[Envelope::kLimitState] = kind_;
    for (int m = 0; m < Members(); ++m) {
        integers[Envelope::kPart] = part_[m];
        integers[Envelope::kElement] = memberNumber_[m];
        for (int s = first_[m]; s < first_[m + 1]; ++s) {
            reals[Envelope::kX] = x_[s];
            reals[Envelope::kMin] = reals[Envelope::kMax] = primary[s];
            if (!secondary.empty()) reals[Envelope::kShearMin] = reals[Envelope::kShearMax] = secondary[s];
            samples.Add(nullptr, reals, integers);
        }
    }
}

// Two records per member, at its first and last sample. With the default samples these are
// distinct points. The limit state is always marked ultimate.
void SampleTable::AppendEndForces(const std::vector<double>& primary, const std::vector<double>& secondary,
                                  VerhoKayratVektori& endForces) const {
    int integers[Envelope::kIntegerFields] = {};
    double reals[Envelope::kRealFields] = {};
    integers[Envelope::kLimitState] = Envelope::kUltimate;
    for (int m = 0; m < Members(); ++m) {
        integers[Envelope::kPart] = part_[m];
        integers[Envelope::kElement] = memberNumber_[m];
        for (const int s : {first_[m], first_[m + 1] - 1}) {
            reals[Envelope::kX] = x_[s];
            reals[Envelope::kMomentMin] = primary[s];
            reals[Envelope::kShearMin] = secondary.empty() ? 0.0 : secondary[s];
            endForces.Add(nullptr, reals, integers);
        }
    }
}

namespace {

// Running extremes of one envelope, written into the record table at the end.
struct Extremes {
    // Stays false until the first non-empty primary arrives. Write outputs nothing while it is
    // false.
    bool filled = false;
    std::vector<double> min1, max1, min2, max2;

    // The first call copies the values. For the service limit state secondary is empty, so min2
    // and max2 stay empty and their loop does nothing.
    void Update(std::span<const double> primary, std::span<const double> secondary) {
        if (!filled) {
            if (primary.empty()) return;
            min1.assign(primary.begin(), primary.end());
            max1 = min1;
            min2.assign(secondary.begin(), secondary.end());
            max2 = min2;
            filled = true;
            return;
        }
        // Strict: a later combination with the same value does not move the extreme.
        for (std::size_t s = 0; s < primary.size(); ++s) {
            if (primary[s] < min1[s]) min1[s] = primary[s];
            if (primary[s] > max1[s]) max1[s] = primary[s];
        }
        for (std::size_t s = 0; s < secondary.size(); ++s) {
            if (secondary[s] < min2[s]) min2[s] = secondary[s];
            if (secondary[s] > max2[s]) max2[s] = secondary[s];
        }
    }

    // The envelope records of the table's points, with the points of the peak table (the true extremes
    // between the samples, flagged as such) merged into each member's run in order of x.
    void Write(const KAIKKI_data& model, const SampleTable& table, const SampleTable& peaks,
               const Extremes& peakExtremes, VerhoKayratVektori& envelope) const {
        if (!filled) return;
        int integers[Envelope::kIntegerFields] = {};
        double reals[Envelope::kRealFields] = {};
        integers[Envelope::kLimitState] = table.Kind();
        auto add = [&](const Extremes& from, const SampleTable& where, int s, int point) {
            reals[Envelope::kX] = where.X(s);
            reals[Envelope::kMin] = from.min1[s];
            reals[Envelope::kMax] = from.max1[s];
            reals[Envelope::kShearMin] = from.min2.empty() ? 0.0 : from.min2[s];
            reals[Envelope::kShearMax] = from.max2.empty() ? 0.0 : from.max2[s];
            integers[Envelope::kPoint] = point;
            envelope.Add(nullptr, reals, integers);
        };
        for (int m = 0; m < table.Members(); ++m) {
            integers[Envelope::kPart] = table.PartNumber(m);
            integers[Envelope::kElement] = table.MemberNumber(m);
            integers[Envelope::kSpan] = SpanOfElement(model, table.MemberNumber(m));
            // The peak table is built by the same Build from the same model and kind, so member m
            // is the same member in both tables. A peak whose x equals a sample's x is written
            // after that sample, because the test is strict.
            int q = peakExtremes.filled && m < peaks.Members() ? peaks.FirstSample(m) : 0;
            const int qEnd = peakExtremes.filled && m < peaks.Members() ? q + peaks.SampleCount(m) : 0;
            for (int s = table.FirstSample(m); s < table.FirstSample(m) + table.SampleCount(m); ++s) {
                for (; q < qEnd && peaks.X(q) < table.X(s); ++q) add(peakExtremes, peaks, q, Envelope::kPeakPoint);
                add(*this, table, s, Envelope::kSamplePoint);
            }
            // Peaks lying beyond the member's last sample close its run.
            for (; q < qEnd; ++q) add(peakExtremes, peaks, q, Envelope::kPeakPoint);
        }
    }
};

// The envelope of one limit state: every combination sampled, its peaks between the samples followed,
// and the values of every combination at the peaks' places gathered in a second, short pass.
// each(i, primary, secondary) runs after combination i is sampled (the per-combination checks).
template <typename Each>
int FillEnvelope(KAIKKI_data& model, int kind, const DOFlukupariJoukko& combinations, VerhoKayratVektori& envelope,
                 const std::atomic<bool>* cancel, Each each) {
    // A null cancel never stops the work. Stopping returns -1 before Write, so the envelope keeps
    // whatever it held.
    auto stop = [cancel] { return cancel != nullptr && cancel->load(std::memory_order_relaxed); };
    std::vector<double> primary, secondary;
    const SampleTable table(model, kind);
    MemberPeaks peaks(model, table);
    Extremes extremes;
    // The combinations are combined a block at a time and then taken in their order one by one.
    const std::size_t samples = static_cast<std::size_t>(table.Samples());
    // An empty block, as the secondary rows of a service table are, yields an empty span.
    auto row = [](const std::vector<double>& block, std::size_t r, std::size_t length) {
        return block.empty() ? std::span<const double>() : std::span<const double>(block.data() + r * length, length);
    };
    FactorBlock block;
    // Example: 20 combinations are combined in blocks of 8, 8 and 4.
    for (int first = 0; first < combinations.Count(); first += kCombinationBlock) {
        if (stop()) return -1;
        const int count = std::min(kCombinationBlock, combinations.Count() - first);
        block.Build(combinations, first, count, table.LoadCases());
        table.CombineBlock(block, count, primary, secondary);
        for (int r = 0; r < count; ++r) {
            const auto p = row(primary, static_cast<std::size_t>(r), samples);
            const auto q = row(secondary, static_cast<std::size_t>(r), samples);
            // each sees the combination's index in the set, first + r, before the extremes take
            // its values.
            each(first + r, table, p, q);
            extremes.Update(p, q);
        }
        // The block's rows are handed to peaks before the next block overwrites primary.
        peaks.TrackBlock(block, count, table, primary);
    }
    const SampleTable peakTable(model, kind, peaks.Positions(table));
    const std::size_t peakSamples = static_cast<std::size_t>(peakTable.Samples());
    Extremes peakExtremes;
    // Skipped when no peak positions were found. The second pass repeats every combination, but
    // only at the peak positions.
    for (int first = 0; first < combinations.Count() && peakSamples > 0; first += kCombinationBlock) {
        if (stop()) return -1;
        const int count = std::min(kCombinationBlock, combinations.Count() - first);
        peakTable.CombineBlock(combinations, first, count, primary, secondary);
        for (int r = 0; r < count; ++r) {
            peakExtremes.Update(row(primary, static_cast<std::size_t>(r), peakSamples),
                                row(secondary, static_cast<std::size_t>(r), peakSamples));
        }
    }
    extremes.Write(model, table, peakTable, peakExtremes, envelope);
    return 0;
}

}  // namespace

// Clears both envelopes, then fills the service envelope first, without per-combination work. If
// that pass is cancelled, the ultimate envelope is not filled and -1 is returned.
int BuildEnvelopes(KAIKKI_data& model, const std::atomic<bool>* cancel) {
    model.ServiceEnvelope.Clear();
    model.UltimateEnvelope.Clear();
    auto none = [](int, const SampleTable&, std::span<const double>, std::span<const double>) {};
    if (FillEnvelope(model, VerhoKayratVektori::kService, model.ServiceCombinations, model.ServiceEnvelope, cancel,
                     none) != 0) {
        return -1;
    }
    CombinationChecks checks(model);
    const int filled = FillEnvelope(model, VerhoKayratVektori::kUltimate, model.UltimateCombinations, model.UltimateEnvelope,
                        cancel,
                        [&checks](int i, const SampleTable& table, std::span<const double> primary,
                                  std::span<const double> secondary) { checks.Check(i, table, primary, secondary); });
    // Finish runs even when the ultimate pass was cancelled. The return value is 0, or -1 on
    // cancellation.
    checks.Finish();
    return filled;
}

namespace {

// Samples one combination of the set on request; endForces only for the ultimate limit state.
void SampleCombination(const KAIKKI_data& model, int kind, int index, VerhoKayratVektori& samples,
                       VerhoKayratVektori* endForces) {
    // Both outputs are cleared first, so they hold only this combination's records.
    samples.Clear();
    if (endForces) endForces->Clear();
    const DOFlukupariJoukko& set =
        kind == VerhoKayratVektori::kService ? model.ServiceCombinations : model.UltimateCombinations;
    DOFlukuparivektori combination(20, 20);
    set.Get(index, combination);
    const SampleTable table(model, kind);
    std::vector<double> primary, secondary;
    // A single combination is combined directly, without the block path.
    table.Combine(combination, primary, secondary);
    table.AppendRecords(primary, secondary, samples);
    if (endForces) table.AppendEndForces(primary, secondary, *endForces);
}

}  // namespace

void SampleServiceCombination(const KAIKKI_data& model, int index, VerhoKayratVektori& samples) {
    SampleCombination(model, VerhoKayratVektori::kService, index, samples, nullptr);
}

void SampleUltimateCombination(const KAIKKI_data& model, int index, VerhoKayratVektori& samples,
                               VerhoKayratVektori& endForces) {
    SampleCombination(model, VerhoKayratVektori::kUltimate, index, samples, &endForces);
}

// Walks the spans, accumulating their lengths, and returns the first span that contains the
// element's whole extent. Example: spans of 1000 and 3000 with an element from 1500 to 2000 give
// span 1. An unknown element, or one crossing a span boundary, also gives 0, the same value as the
// first span.
int SpanOfElement(const KAIKKI_data& model, int elementNumber) {
    double start = 0.0, end = 0.0;
    if (!model.Elements.ElementExtent(elementNumber, start, end)) return 0;
    double d = 0.0;
    for (int i = 0; i < model.Spans.Count(); ++i) {
        const double e = d + model.Spans.Real(i, 0);
        if (d <= start && end <= e) return i;
        d = e;
    }
    return 0;
}

}  // namespace kirvos
