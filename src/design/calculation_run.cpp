// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/calculation_run.h"

#include <atomic>
#include <string>

#include "design/checks_hook.h"
#include "design/element_builder.h"
#include "design/envelopes.h"
#include "design/input_refusal.h"
#include "design/load_combinations.h"
#include "design/model_text.h"
#include "design/sheet_properties.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

constexpr int kThicknessGroup = 11;  // the profile's thickness options, one a line

}  // namespace

void CalculationRun::Report(int position) {
    progress_ = position;
    if (Progress) Progress(position);
}

int CalculationRun::SolveModel(const std::vector<std::string>& input, std::vector<std::string>& messages,
                               int which) {
    messages.clear();
    FEM_kaikki& fem = which == 1 ? model_.UltimateModel : model_.ServiceModel;
    model_.ResultsValid = 0;
    fem.ReadInput("", &input, 1);
    if (fem.Validate() != 0) {
        messages = fem.MessageText.Lines();
        return -1;
    }
    const int status = fem.Solve();
    // A solve that stops without a solver message must still not count as solved.
    if (status == 1 && fem.MessageText.LineCount(kSolverMessageGroup) == 0) return 0;
    messages = fem.MessageText.Lines();
    return -1;
}

void CalculationRun::ClearResults() {
    model_.DesignResults.Clear();
    model_.ConnectionResults.Clear();
    PiirtoOsatVektori& parts = model_.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        parts.SetReal(i, PiirtoOsatVektori::kSpanUse, 0.0);
        parts.SetReal(i, PiirtoOsatVektori::kSupportUse, -1.0);
        parts.SetReal(i, PiirtoOsatVektori::kDeflectionUse, 0.0);
        parts.SetReal(i, PiirtoOsatVektori::kDiaphragmUse, -1.0);
        parts.SetReal(i, PiirtoOsatVektori::kOverallUse, 0.0);
    }
}

bool CalculationRun::StopRequested() {
    if (Cancel != nullptr && Cancel->load(std::memory_order_relaxed)) cancelled_ = true;
    return cancelled_;
}

int CalculationRun::RunPass() {
    ultimateInput_.clear();
    Report(0);
    if (StopRequested()) return -1;
    BuildElements(model_);
    Report(10);
    WriteModelText(model_, ultimateInput_);
    Report(20);
    if (StopRequested()) return -1;
    bool solved = SolveModel(ultimateInput_, ultimateMessages_, 1) == 0;
    Report(30);
    if (solved && !StopRequested()) {
        // Both models are read from the same text, so the second, solved, is the first one solved:
        // it is copied rather than read and solved again.
        serviceInput_ = ultimateInput_;
        Report(40);
        model_.ServiceModel = model_.UltimateModel;
        serviceMessages_.clear();
        Report(50);
    }
    ClearResults();
    if (!solved || StopRequested()) return -1;
    // The combinations follow from the loads, the spans and the standard's factors; the passes of a
    // thickness search change only the sheets' thicknesses, so the first pass's combinations serve.
    if (!combinationsBuilt_) BuildLoadCombinations(model_);
    combinationsBuilt_ = true;
    if (BuildEnvelopes(model_, Cancel) != 0) {
        StopRequested();
        return -1;
    }
    Report(70);
    const int passed = CheckSpans(model_);
    Report(90);
    return passed;
}

int CalculationRun::RunCalculation(int search) {
    cancelled_ = false;
    combinationsBuilt_ = false;
    model_.ResultsValid = 0;
    ultimateMessages_.clear();
    serviceMessages_.clear();
    // Input whose results would be wrong is refused before anything is computed.
    if (DesignInputRefusal(model_, refusal_, search != 0) != 0) {
        ClearResults();
        ultimateInput_.clear();
        serviceInput_.clear();
        return 0;
    }
    int passes = 1;
    const ProfiiliArvot* data = SelectedProfileData(model_);
    if (search && data) passes = data->LineCount(kThicknessGroup);
    serviceInput_.clear();
    const std::vector<int> thicknessesBefore = Thicknesses();
    int run = 0;
    int outcome = -1;
    for (int f = 1; f <= passes && !StopRequested(); ++f) {
        if (search) {
            // A thickness whose data failed is never tried.
            if (data && !data->ThicknessUsable(f)) continue;
            // Parts still to be searched, or whose trial failed, take option f.
            const std::vector<int> before = Thicknesses();
            model_.SheetParts.AssignThickness(-f);
            // Nothing moved: another pass would repeat the last one exactly.
            if (f > 1 && Thicknesses() == before) break;
        }
        ++run;
        outcome = RunPass();
        if (search && outcome == 1) {
            Report(100);
            break;
        }
    }
    if (cancelled_) {
        model_.DiscardResults();
        PiirtoOsatVektori& parts = model_.SheetParts;
        for (int i = 0; i < parts.Count(); ++i) parts.SetInt(i, PiirtoOsatVektori::kThickness, thicknessesBefore[i]);
        return run;
    }
    if (search) model_.SheetParts.AssignThickness(0);
    // Valid only when the last pass ran its checks to the end.
    model_.ResultsValid = outcome >= 0 ? 1 : 0;
    return run;
}

std::vector<int> CalculationRun::Thicknesses() const {
    std::vector<int> values;
    const PiirtoOsatVektori& parts = model_.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) values.push_back(parts.Int(i, PiirtoOsatVektori::kThickness));
    return values;
}

}  // namespace kirvos
