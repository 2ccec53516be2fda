// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A project designed through the whole calculation (elements, analysis model text, solver, load
// combinations, envelopes, checks) over a private program folder with one round-numbered profile
// ("T45": I+ 20, I- 14 cm4/m, 5 kg/m2 on thickness line 1). Every factor is 1 unless a case sets
// its own, so that the design values equal the beam values of the characteristic loads.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/calculation_run.h"
#include "design_fixture.h"
#include "project/project_model.h"

namespace kirvos::verification {

// Self weight of thickness line 1 of the test profile: 5 kg/m2 x 9.81 m/s2, kN/m2 = N/mm.
inline constexpr double kSelfWeight = 5.0 * 9.81e-3;
inline constexpr double kE = 210000.0;
inline constexpr double kIPositive = 20.0e4;  // mm4 per metre
inline constexpr double kINegative = 14.0e4;

class DesignRun {
public:
    // lengths: left cantilever, spans, right cantilever (mm); one sheet part over the whole length.
    explicit DesignRun(const std::vector<double>& lengths, int standard = 1) : model_(testing::MakeModel(folder_)) {
        model_->StandardIndex = standard;
        const double one[6] = {1, 1, 1, 1, 1, 1};
        testing::SetFactors(model_->Standards, one, one, one, one);
        for (auto& row : model_->Standards.ImposedPsi) row[0] = row[1] = row[2] = 1.0;
        for (int i = 0; i < 3; ++i) model_->Standards.SnowPsi[i] = model_->Standards.WindPsi[i] = 1.0;
        for (auto& row : model_->Standards.FactorGrid) row[0] = row[1] = row[2] = row[3] = 1.0;
        model_->Loads.SnowShapeFactor = 1.0;
        model_->Loads.DeadLoad = model_->Loads.SnowLoad = model_->Loads.ImposedLoad = model_->Loads.WindLoad = 0.0;
        model_->Loads.WindCaseCount = 1;
        testing::SetSpans(*model_, lengths);
        double total = 0.0;
        for (const double l : lengths) total += l;
        testing::AddPart(*model_, 1, 1, 0, 0, total);
    }
    KAIKKI_data& Model() { return *model_; }
    const KAIKKI_data& Model() const { return *model_; }
    // Lays the sheet parts out from the joints, as the design window does, all on thickness line 1.
    void LayOutSheets() {
        model_->SheetParts.Clear();
        model_->BuildSheetParts(1);
        for (int i = 0; i < model_->SheetParts.Count(); ++i) {
            if (model_->SheetParts.IsPart(i)) model_->SheetParts.SetInt(i, PiirtoOsatVektori::kThickness, 1);
        }
    }
    // Surface load of a kind (0 dead, 1 snow, 2 imposed) from x1 after support `support`, kN/m2.
    void Surface(int kind, int support, double x1, double length, double q) {
        model_->Loads.Add({" "}, {x1, length, q, q, 0}, {kind, 0, support, 0, 0});
    }
    // Point load of a kind at x1 after support `support`, kN downward.
    void Point(int kind, int support, double x1, double force) {
        model_->Loads.Add({" "}, {x1, 0, force, 0, 100}, {kind, 1, support, 0, 0});
    }
    // Runs the calculation; false when the model could not be solved.
    bool Run() {
        CalculationRun run(*model_);
        run.RunCalculation(0);
        return model_->ResultsValid == 1;
    }

    // Envelope record at x (which: 0 the first member there, 1 the second).
    int Record(const VerhoKayratVektori& envelope, double x, int which = 0) const {
        for (int i = 0; i < envelope.Count(); ++i) {
            if (std::fabs(envelope.Real(i, 0) - x) < 1e-6 && which-- == 0) return i;
        }
        return -1;
    }
    // Smallest and largest moment at x of the ultimate envelope (N·mm per m); NaN when no sample lies there.
    double MomentMin(double x) const { return Value(model_->UltimateEnvelope, x, 1); }
    double MomentMax(double x) const { return Value(model_->UltimateEnvelope, x, 2); }
    double ShearMin(double x, int which = 0) const { return Value(model_->UltimateEnvelope, x, 3, which); }
    double ShearMax(double x, int which = 0) const { return Value(model_->UltimateEnvelope, x, 4, which); }
    // Smallest deflection at x (mm, negative downward).
    double DeflectionMin(double x) const { return Value(model_->ServiceEnvelope, x, 1); }
    double DeflectionMax(double x) const { return Value(model_->ServiceEnvelope, x, 2); }
    // The largest value of a column over the envelope records of one span record (0-based).
    double LargestInSpan(const VerhoKayratVektori& envelope, int span, int column) const {
        double best = -1e300;
        for (int i = 0; i < envelope.Count(); ++i) {
            if (envelope.Int(i, 3) == span) best = std::max(best, envelope.Real(i, column));
        }
        return best;
    }
    double SmallestInSpan(const VerhoKayratVektori& envelope, int span, int column) const {
        double best = 1e300;
        for (int i = 0; i < envelope.Count(); ++i) {
            if (envelope.Int(i, 3) == span) best = std::min(best, envelope.Real(i, column));
        }
        return best;
    }
    // The check record of a kind at x (kinds 1..10) or in a span (kinds above 10): its index, or -1.
    int Check(int kind, double x, int span = -1) const {
        const MitoitusTulosVektori& r = model_->DesignResults;
        for (int i = 0; i < r.Count(); ++i) {
            if (r.Int(i, 1) != kind) continue;
            if (kind > 10 ? r.Int(i, 2) == span : std::fabs(r.Real(i, 0) - x) < 1e-6) return i;
        }
        return -1;
    }
    // Real `column` of the check record, NaN without one.
    double CheckValue(int kind, double x, int column, int span = -1) const {
        const int i = Check(kind, x, span);
        return i < 0 ? std::nan("") : model_->DesignResults.Real(i, column);
    }
    // Support reaction at x: the action of the support-reaction check (upward positive).
    double Reaction(double x) const { return CheckValue(3, x, 2); }
    // Utilisation (%) of the fastener result of a place type at x, NaN without one.
    double ConnectionValue(int type, double x) const {
        const LiitosTulosVektori& r = model_->ConnectionResults;
        for (int i = 0; i < r.Count(); ++i) {
            if (r.Int(i, LiitosTulosVektori::kType) == type && std::fabs(r.Real(i, LiitosTulosVektori::kX) - x) < 1e-6)
                return r.Real(i, LiitosTulosVektori::kUtilisation);
        }
        return std::nan("");
    }

private:
    double Value(const VerhoKayratVektori& envelope, double x, int column, int which = 0) const {
        const int i = Record(envelope, x, which);
        return i < 0 ? std::nan("") : envelope.Real(i, column);
    }

    testing::ProgramFolder folder_;
    std::unique_ptr<KAIKKI_data> model_;
};

}  // namespace kirvos::verification
