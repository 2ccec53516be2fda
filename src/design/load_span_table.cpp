// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/load_span_table.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "design/calculation_run.h"
#include "design/sheet_checks.h"
#include "design/sheet_properties.h"
#include "project/factor_ranges.h"
#include "project/project_input.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

using Check = MitoitusTulosVektori;

// The search runs on whole steps of kLoadStep: step k is the load k / kStepsPerUnit kN/m2.
constexpr long kStepsPerUnit = 1000;
constexpr long kLastStep = static_cast<long>(kLoadSearchLimit) * kStepsPerUnit;
constexpr long kDefaultFirstProbe = kStepsPerUnit;  // 1 kN/m2 when nothing better is known

constexpr int kThicknessGroup = 11;
constexpr int kMassGroup = 21;  // kg/m2 per thickness line
constexpr int kStrengthTarget = -1;  // the strength checks; 0, 1, ... the deflection divisors

double StepLoad(long step) { return static_cast<double>(step) / kStepsPerUnit; }

bool IsStrengthCheck(int kind) {
    return (kind >= Check::kSupportMoment && kind <= Check::kMomentShear) || kind == Check::kSpanMoment ||
           kind == Check::kSpanShear;
}

void SetTableLoad(KAIKKI_data& model, TableLoad load, double value) {
    if (load == TableLoad::Snow) {
        model.Loads.SnowLoad = value;
    } else {
        model.Loads.ImposedLoad = value;
    }
}

// One calculation run at one load.
struct Trial {
    bool solved = false;
    double strength = 0.0;           // highest strength utilisation, %
    int check = 0;                   // its check kind
    std::vector<double> deflection;  // per divisor, highest deflection utilisation of a span, %
};

// The trials of one cell, each run at most once and shared by the searches of all its limits.
class CellSearch {
public:
    CellSearch(KAIKKI_data& model, const LoadSpanRequest& request, const std::atomic<bool>* cancel)
        : model_(model), request_(request), run_(model), cancel_(cancel) {}

    // The largest passing step of the target, found from its bracket. Until a trial fails the
    // target, the first probe takes the utilisation as proportional to the factored total load:
    // factoredSelfWeight (kN/m2) under the self weight alone, plus variableFactor times the load.
    LoadLimit Largest(int target, double factoredSelfWeight, double variableFactor);
    int Runs() const { return runs_; }

private:
    const Trial& At(long step);
    double Metric(const Trial& trial, int target) const {
        return target == kStrengthTarget ? trial.strength : trial.deflection[static_cast<std::size_t>(target)];
    }
    LoadLimit Found(long step, int status) { return {status, StepLoad(step), trials_[step].check}; }

    KAIKKI_data& model_;
    const LoadSpanRequest& request_;
    CalculationRun run_;
    const std::atomic<bool>* cancel_;
    std::map<long, Trial> trials_;
    int runs_ = 0;
};

const Trial& CellSearch::At(long step) {
    auto known = trials_.find(step);
    if (known != trials_.end()) return known->second;
    Trial& trial = trials_[step];
    trial.deflection.assign(request_.deflectionDivisors.size(), 0.0);
    if (cancel_ != nullptr && cancel_->load()) return trial;  // unsolved: the search stops

    SetTableLoad(model_, request_.load, StepLoad(step));
    run_.RunCalculation(0);
    ++runs_;
    if (model_.ResultsValid != 1) return trial;
    trial.solved = true;

    const MitoitusTulosVektori& results = model_.DesignResults;
    const int lastSpan = model_.Spans.Count() - 1;
    for (int r = 0; r < results.Count(); ++r) {
        const int kind = results.Int(r, 1);
        const double use = results.Real(r, 1);
        if (IsStrengthCheck(kind)) {
            if (use > trial.strength) {
                trial.strength = use;
                trial.check = kind;
            }
        } else if (kind == Check::kDeflection) {
            // The limits L/n belong to the spans; a cantilever's tip is not tabulated.
            const int span = results.Int(r, 2);
            if (span <= 0 || span >= lastSpan) continue;
            const double d = results.Real(r, 2);
            const double L = model_.Spans.Real(span, 0);
            for (std::size_t i = 0; i < trial.deflection.size(); ++i) {
                // As the deflection check computes it with the limit L / n.
                const double f = L / request_.deflectionDivisors[i];
                trial.deflection[i] = std::max(trial.deflection[i], std::fabs(d / f) * 100.0);
            }
        }
    }
    return trial;
}

// Where to look first: the load at which a utilisation proportional to the factored load would reach
// 100 % from its value under the self weight alone.
long FirstProbe(double useUnderSelfWeight, double factoredSelfWeight, double variableFactor) {
    if (!(useUnderSelfWeight > 0.0 && variableFactor > 0.0 && factoredSelfWeight > 0.0)) return kDefaultFirstProbe;
    const double load = (100.0 / useUnderSelfWeight - 1.0) * factoredSelfWeight / variableFactor;
    return static_cast<long>(std::min(load * kStepsPerUnit, static_cast<double>(kLastStep)));
}

LoadLimit CellSearch::Largest(int target, double factoredSelfWeight, double variableFactor) {
    const Trial& zero = At(0);
    if (!zero.solved) return {};
    if (Metric(zero, target) > 100.0) return {kLimitNone, 0.0, zero.check};
    const long firstProbe = FirstProbe(Metric(zero, target), factoredSelfWeight, variableFactor);

    bool bisectNext = false;
    int passesInARow = 0;  // probes above every known pass that passed again, while unbracketed
    long lastGrowth = 0;
    for (;;) {
        // The bracket from all trials so far: hi the lowest failing step, lo the highest passing
        // step below it.
        long hi = -1;
        for (const auto& [step, trial] : trials_) {
            if (!trial.solved) return {};
            if (Metric(trial, target) > 100.0) {
                hi = step;
                break;
            }
        }
        long lo = 0;
        long belowLo = -1;  // the passing step before lo, for extrapolation
        for (const auto& [step, trial] : trials_) {
            if (hi >= 0 && step >= hi) break;
            belowLo = lo == step ? belowLo : lo;
            lo = step;
        }
        if (hi >= 0 && hi - lo <= 1) return Found(lo, kLimitFound);
        if (hi < 0 && lo >= kLastStep) return Found(kLastStep, kLimitAboveRange);

        const double mLo = Metric(trials_[lo], target);
        long probe;
        if (hi < 0) {
            // Not bracketed yet: extrapolate the last two passes to 100 %, growing at least twice
            // as fast as before once two probes in a row fell short.
            double estimate = static_cast<double>(firstProbe);
            if (lo > 0 && belowLo >= 0) {
                const double mBelow = Metric(trials_[belowLo], target);
                if (mLo > mBelow) estimate = lo + (100.0 - mLo) * (lo - belowLo) / (mLo - mBelow);
            }
            probe = static_cast<long>(std::min(std::floor(estimate), static_cast<double>(kLastStep)));
            if (passesInARow >= 2) probe = std::max(probe, lo + 2 * lastGrowth);
            probe = std::clamp(probe, lo + 1, kLastStep);
        } else {
            // Interpolate in the bracket; bisect instead whenever the last interpolation did not at
            // least halve it (a jump in a utilisation, a kink between combinations).
            const double mHi = Metric(trials_[hi], target);
            double estimate = 0.5 * static_cast<double>(lo + hi);
            if (!bisectNext && mHi > mLo) estimate = lo + (100.0 - mLo) * (hi - lo) / (mHi - mLo);
            probe = std::clamp(static_cast<long>(std::floor(estimate)), lo + 1, hi - 1);
        }

        const long widthBefore = hi < 0 ? -1 : hi - lo;
        const Trial& trial = At(probe);
        if (!trial.solved) return {};
        const bool passed = Metric(trial, target) <= 100.0;
        if (hi < 0) {
            passesInARow = passed ? passesInARow + 1 : 0;
            lastGrowth = probe - lo;
        } else {
            const long widthAfter = passed ? hi - probe : probe - lo;
            bisectNext = !bisectNext && 2 * widthAfter > widthBefore;
        }
    }
}

// spanCount equal spans (with the request's cantilever at the right), supports of the request's
// width without pieces or joints, and one sheet of the thickness line over the whole length.
void SetStructure(KAIKKI_data& model, const LoadSpanRequest& request, int spanCount, double span, int thicknessLine) {
    model.Spans.Clear();
    model.Supports.Clear();
    model.Spans.Add({"uloke"}, {0.0, 0.0, 0.0, 0.0, 0.0}, {0, 0, 0, 0, 0});
    for (int i = 0; i < spanCount; ++i) model.Spans.Add({"Aukko"}, {span, 0.0, 0.0, 0.0, 0.0}, {0, 0, 0, 0, 0});
    model.Spans.Add({"uloke"}, {request.cantilever, 0.0, 0.0, 0.0, 0.0}, {0, 0, 0, 0, 0});
    for (int i = 0; i <= spanCount; ++i) {
        model.Supports.Add({"Tuki"}, {request.supportWidth, 0.0, 0.0, 0.0, 0.0}, {0, 0, 0, 0, 0});
    }
    model.BuildSheetParts(1);
    PiirtoOsatVektori& parts = model.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        parts.SetInt(i, PiirtoOsatVektori::kThickness, thicknessLine);
        parts.SetInt(i, PiirtoOsatVektori::kLayers, 0);
    }
    model.ResultsValid = 0;
}

// Whether every resistance the strength checks divide by is in the profile data: without one, its
// checks would pass at any load.
bool HasResistances(const KAIKKI_data& model) {
    const PiirtoOsatVektori& parts = model.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        for (int kind : {1, 2, 4, 5}) {
            if (!(SheetResistance(model, i, kind, nullptr) > 0.0)) return false;
        }
    }
    return true;
}

int CheckRequest(const LoadSpanRequest& request, const ProfiiliArvot& data) {
    const int thicknessCount = data.LineCount(kThicknessGroup);
    if (request.thicknesses.empty()) return kTableBadThickness;
    for (int line : request.thicknesses) {
        if (line < 1 || line > thicknessCount) return kTableBadThickness;
    }
    if (request.spans.empty()) return kTableBadSpan;
    for (double span : request.spans) {
        if (!(span >= kMinTableSpan && span <= kMaxTableSpan)) return kTableBadSpan;
    }
    if (request.systems.empty()) return kTableBadSystem;
    for (int system : request.systems) {
        if (system < 1 || system > kMaxTableSpans) return kTableBadSystem;
    }
    if (!kSupportWidthRange.Contains(request.supportWidth)) return kTableBadSupport;
    const double shortest = *std::min_element(request.spans.begin(), request.spans.end());
    const bool cantilever = request.cantilever == 0.0 || kCantileverRange.Contains(request.cantilever);
    if (!cantilever || request.cantilever > shortest) return kTableBadCantilever;
    for (double n : request.deflectionDivisors) {
        if (!(n > 0.0)) return kTableBadDivisor;
    }
    // The table adds the sheet's own weight to the tabulated load; without a mass the analysis would
    // carry a stand-in weight that the table could not state.
    for (int line : request.thicknesses) {
        if (!(ProfileValue(&data, kMassGroup, line) > 0.0)) return kTableNoMass;
    }
    return kTableBuilt;
}

void FillBasis(KAIKKI_data& model, const LoadSpanRequest& request, LoadSpanBasis& basis) {
    const NormiVektori& factors = model.Standards;
    const ProfiiliArvot* data = SelectedProfileData(model);
    basis = LoadSpanBasis{};
    basis.profileName = model.Profiles.Text(request.profile, 0) ? model.Profiles.Text(request.profile, 0) : "";
    // The display name of the profile's own data file wins, as in the design window.
    if (data != nullptr && data->LineCount(1) >= model.UiLanguage && model.UiLanguage >= 1) {
        basis.profileName = data->Line(1, model.UiLanguage);
    }
    factors.StandardName(request.standard + 1, basis.standardName);
    if (request.standard != 0) factors.AnnexName(request.standard, request.annex + 1, basis.annexName);

    const bool snow = request.load == TableLoad::Snow;
    const double* variable = snow ? factors.SnowFactors : factors.ImposedFactors;
    basis.permanentFavourable = factors.PermanentFactors[0];
    basis.permanentFactor = factors.PermanentFactors[1];
    basis.variableFactor = variable[1];
    basis.servicePermanentFactor = factors.PermanentFactors[5];
    basis.serviceVariableFactor = variable[5];
    basis.materialFactor = factors.FactorGrid[0][0];
    basis.supportMaterialFactor = factors.FactorGrid[0][1];
    basis.stiffnessFactor = factors.FactorGrid[0][3];
    basis.alternateReduction = snow ? model.Loads.SnowAlternateReduction : model.Loads.ImposedAlternateReduction;

    for (int line : request.thicknesses) {
        basis.thicknessNames.push_back(data != nullptr ? data->Line(kThicknessGroup, line) : "");
        SetStructure(model, request, 1, request.spans.front(), line);
        basis.coreThickness.push_back(Thickness(model, 0));
        basis.selfWeight.push_back(SheetWeight(model, 1, 2));
    }
}

}  // namespace

int PrepareLoadSpanModel(KAIKKI_data& model, const LoadSpanRequest& request) {
    NormiVektori& standards = model.Standards;
    if (request.standard < 0 || request.standard >= standards.StandardCount()) return kTableNoStandard;
    const int annexes = standards.AnnexCount(request.standard);
    if (request.annex < 0 || request.annex >= std::max(annexes, 1) || (request.standard == 0 && request.annex != 0)) {
        return kTableNoAnnex;
    }
    model.StandardIndex = request.standard;
    model.AnnexIndex = request.annex;
    // Factors out of their range would tabulate loads on infinite or negative resistances.
    if (standards.SelectStandard(request.standard, request.annex) == NormiVektori::kStandardFactorsRefused) {
        return kTableBadFactors;
    }
    if (request.factors) {
        if (FirstFactorOutOfRange(*request.factors) >= 0) return kTableBadFactors;
        static_cast<PartialFactors&>(standards) = *request.factors;
    }
    model.LoadProfiles(request.standard);
    if (request.profile < 0 || request.profile >= model.Profiles.Count()) return kTableNoProfile;
    model.Profiles.SelectedProfile = request.profile;
    const ProfiiliArvot* data = SelectedProfileData(model);
    if (data == nullptr) return kTableNoProfile;
    if (const int status = CheckRequest(request, *data); status != kTableBuilt) return status;

    // A flat roof (loads act on the horizontal projection) of a primary structure carrying only the
    // tabulated load besides its self weight.
    model.RoofSlope = 0.0;
    model.StructureClass = 0;
    model.DiaphragmOn = 0;
    model.Loads.Clear();
    model.Loads.DeadLoad = 0.0;
    model.Loads.SnowLoad = 0.0;
    model.Loads.ImposedLoad = 0.0;
    model.Loads.WindLoad = 0.0;
    model.Loads.SnowShapeFactor = 1.0;
    // Without a selected fastener the calculation skips the fastener checks.
    model.Fasteners.SupportFastener = -1;
    model.Fasteners.JointFastener = -1;
    model.Fasteners.SeamFastener = -1;
    // The deflection check with the first limit (the search scales it to the others); without
    // limits asked for, the deflections are still checked, against L/300, and not tabulated.
    model.DeflectionLimitMode = 1;
    model.OwnDeflectionLimit = request.deflectionDivisors.empty() ? 300.0 : request.deflectionDivisors.front();
    return kTableBuilt;
}

LoadSpanCell TabulateCell(KAIKKI_data& model, const LoadSpanRequest& request, int spanCount, double span,
                          int thicknessLine, const std::atomic<bool>* cancel) {
    SetStructure(model, request, spanCount, span, thicknessLine);
    LoadSpanCell cell;
    CellSearch search(model, request, cancel);

    // Where to look first: the utilisation is about proportional to the factored total load.
    const NormiVektori& factors = model.Standards;
    const double* variable = request.load == TableLoad::Snow ? factors.SnowFactors : factors.ImposedFactors;
    const double selfWeight = SheetWeight(model, 1, 2);
    if (HasResistances(model)) {
        cell.strength = search.Largest(kStrengthTarget, selfWeight * factors.PermanentFactors[1], variable[1]);
    } else {
        cell.strength.status = kLimitNoData;
    }
    for (std::size_t i = 0; i < request.deflectionDivisors.size(); ++i) {
        cell.deflection.push_back(
            search.Largest(static_cast<int>(i), selfWeight * factors.PermanentFactors[5], variable[5]));
    }
    cell.runs = search.Runs();
    return cell;
}

int BuildLoadSpanTable(const std::string& programPath, const LoadSpanRequest& request, LoadSpanTable& table,
                       const LoadSpanOptions& options) {
    table = LoadSpanTable{};
    table.request = request;
    auto first = std::make_unique<KAIKKI_data>(programPath);
    if (const int status = PrepareLoadSpanModel(*first, request); status != kTableBuilt) return status;
    FillBasis(*first, request, table.basis);

    const std::size_t perSystem = request.thicknesses.size() * request.spans.size();
    const std::size_t total = request.systems.size() * perSystem;
    table.cells.resize(total);
    // The longest cells (most spans) first, so that the workers finish together.
    std::vector<std::size_t> order(total);
    for (std::size_t i = 0; i < total; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return request.systems[a / perSystem] > request.systems[b / perSystem];
    });

    int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, static_cast<int>(std::max<std::size_t>(total, 1)));
    std::atomic<std::size_t> next{0};
    std::atomic<int> runs{0};
    std::mutex progressLock;
    int done = 0;
    auto work = [&](KAIKKI_data& model) {
        for (std::size_t n = next++; n < total; n = next++) {
            if (options.cancel != nullptr && options.cancel->load()) return;
            const std::size_t index = order[n];
            const std::size_t system = index / perSystem;
            const std::size_t thickness = index % perSystem / request.spans.size();
            const std::size_t span = index % request.spans.size();
            table.cells[index] = TabulateCell(model, request, request.systems[system], request.spans[span],
                                              request.thicknesses[thickness], options.cancel);
            runs += table.cells[index].runs;
            if (options.progress) {
                std::lock_guard<std::mutex> lock(progressLock);
                options.progress(++done, static_cast<int>(total));
            }
        }
    };
    // Every worker starts from exactly the input of the first model.
    const ProjectInput base = first->Snapshot();
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t) {
        workers.emplace_back([&] {
            KAIKKI_data model(programPath);
            model.Restore(base);
            work(model);
        });
    }
    work(*first);
    for (std::thread& worker : workers) worker.join();
    table.runs = runs;
    if (options.cancel != nullptr && options.cancel->load()) return kTableCancelled;
    return kTableBuilt;
}

}  // namespace kirvos
