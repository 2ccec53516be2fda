// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/design_project.h"

#include <utility>

#include "design/calculation_run.h"
#include "design/input_refusal.h"
#include "design/sheet_properties.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

bool HasParts(const PiirtoOsatVektori& parts) {
    for (int i = 0; i < parts.Count(); ++i) {
        if (parts.IsPart(i)) return true;
    }
    return false;
}

// Whether some sheet part is left without a thickness, so the run must search for one.
bool NeedsSearch(const PiirtoOsatVektori& parts) {
    for (int i = 0; i < parts.Count(); ++i) {
        if (parts.IsPart(i) && parts.Int(i, PiirtoOsatVektori::kThickness) == 0) return true;
    }
    return false;
}

}  // namespace

DesignOutcome DesignProject(KAIKKI_data& model, const std::function<void(int)>& progress,
                            const std::atomic<bool>* cancel) {
    DesignOutcome outcome;
    if (SelectedProfileData(model) == nullptr) {
        outcome.Status = kDesignNoProfile;
        return outcome;
    }
    // Refused before the sheet parts are laid out on a structure that cannot stand.
    if (DesignInputRefusal(model, outcome.Refusal) != 0) {
        model.DiscardResults();
        outcome.Status = kDesignRefused;
        return outcome;
    }
    // Laying out parts and trying thicknesses change the input; a cancelled run puts it back.
    const ProjectInput before = model.Snapshot();
    if (!HasParts(model.SheetParts)) model.BuildSheetParts(0);
    outcome.Searched = NeedsSearch(model.SheetParts);

    CalculationRun run(model);
    run.Progress = progress;
    run.Cancel = cancel;
    outcome.Passes = run.RunCalculation(outcome.Searched ? 1 : 0);
    outcome.UltimateMessages = run.UltimateMessages();
    outcome.ServiceMessages = run.ServiceMessages();
    outcome.UltimateInput = run.TakeUltimateInput();
    outcome.ServiceInput = run.TakeServiceInput();

    if (run.Cancelled()) {
        model.Restore(before);
        outcome.Status = kDesignCancelled;
    } else if (model.ResultsValid == 1) {
        NameSheetThicknesses(model);
        outcome.Status = kDesignComplete;
    } else {
        // Envelopes and combinations of an earlier run would otherwise stay beside the failure.
        model.DiscardResults();
        outcome.Status = kDesignNotSolved;
    }
    return outcome;
}

std::unique_ptr<KAIKKI_data> CopyForDesign(const KAIKKI_data& model) {
    auto copy = std::make_unique<KAIKKI_data>(model.ProgramPath);
    if (copy->UiLanguage != model.UiLanguage) {
        copy->UiLanguage = model.UiLanguage;
        copy->LoadLanguageFiles(1, 0);
    }
    copy->Restore(model.Snapshot());
    return copy;
}

int TakeOverDesign(KAIKKI_data& model, const ProjectInput& designedFrom, KAIKKI_data& designed) {
    if (!(model.Snapshot() == designedFrom)) return -1;
    model.Restore(designed.Snapshot());
    model.SheetParts.AssignRecords(designed.SheetParts);  // with each part's check results
    std::swap(model.Elements, designed.Elements);
    std::swap(model.UltimateModel, designed.UltimateModel);
    std::swap(model.ServiceModel, designed.ServiceModel);
    std::swap(model.UltimateCombinations, designed.UltimateCombinations);
    std::swap(model.ServiceCombinations, designed.ServiceCombinations);
    std::swap(model.UltimateEnvelope, designed.UltimateEnvelope);
    std::swap(model.ServiceEnvelope, designed.ServiceEnvelope);
    std::swap(model.DesignResults, designed.DesignResults);
    std::swap(model.ConnectionResults, designed.ConnectionResults);
    model.ResultsValid = designed.ResultsValid;
    // designed keeps model's earlier results, which belong to neither.
    designed.DiscardResults();
    return 0;
}

}  // namespace kirvos
