// SPDX-License-Identifier: GPL-3.0-or-later
// The design operation as the design button runs it: parts laid out, thicknesses searched and
// named, results valid only once the last checks are done, and a cancel that leaves the input as it
// was.
#include "design/design_project.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "design/envelopes.h"
#include "design/load_combinations.h"
#include "design_fixture.h"

namespace kirvos {
namespace {

using testing::AddPart;
using testing::MakeModel;
using testing::ProgramFolder;
using testing::SetSpans;

// One 3000 mm span with no sheet parts laid out, moment decisive (no deflection limit). With dead
// load 0.741 kN/m2 thickness line 1 fails and line 2 passes; with 2.0 only line 3 passes.
void OneSpanProject(KAIKKI_data& model, double deadLoad) {
    model.StandardIndex = 1;
    testing::SetFactors(model.Standards, {1.0, 1.35, 1.0, 1.35, 1.0, 1.0}, {0, 1.5, 0, 1.5, 0, 1},
                        {0, 1.5, 0, 1.5, 0, 1}, {0, 1.5, 0, 1.5, 0, 1});
    model.StructureType = 4;
    SetSpans(model, {0, 3000, 0});
    model.SheetParts.Clear();
    model.Loads.DeadLoad = deadLoad;
}

bool NoResults(const KAIKKI_data& model) {
    return model.ResultsValid == 0 && model.DesignResults.Count() == 0 && model.ConnectionResults.Count() == 0 &&
           model.UltimateEnvelope.Count() == 0 && model.ServiceEnvelope.Count() == 0;
}

TEST(DesignProject, LaysOutSearchesAndNamesAsTheDesignButton) {
    ProgramFolder folder;
    auto model = MakeModel(folder);
    OneSpanProject(*model, 0.741);
    std::vector<int> validDuringRun;
    const DesignOutcome outcome = DesignProject(*model, [&](int) { validDuringRun.push_back(model->ResultsValid); });

    EXPECT_EQ(outcome.Status, kDesignComplete);
    EXPECT_TRUE(outcome.Searched);
    EXPECT_EQ(outcome.Passes, 2);
    EXPECT_EQ(model->ResultsValid, 1);
    ASSERT_EQ(model->SheetParts.Count(), 1);
    EXPECT_EQ(model->SheetParts.Int(0, PiirtoOsatVektori::kThickness), 2);
    EXPECT_STREQ(model->SheetParts.Text(0, PiirtoOsatVektori::kLabel), "0.7");
    EXPECT_GT(model->DesignResults.Count(), 0);
    EXPECT_FALSE(outcome.UltimateInput.empty());
    // Not valid at any step of the run, the checks of the last pass included.
    ASSERT_FALSE(validDuringRun.empty());
    EXPECT_EQ(validDuringRun, std::vector<int>(validDuringRun.size(), 0));
}

// A cancel at any step before the last checks: nothing of the run stays, the input is as before.
TEST(DesignProject, CancelLeavesTheInputAsItWas) {
    struct Case {
        int pass;
        int step;
    };
    const Case cases[] = {{1, 0}, {1, 20}, {1, 30}, {1, 50}, {1, 70}, {1, 90}, {2, 40}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pass " + std::to_string(c.pass) + " step " + std::to_string(c.step));
        ProgramFolder folder;
        auto model = MakeModel(folder);
        OneSpanProject(*model, 2.0);
        const ProjectInput before = model->Snapshot();
        std::atomic<bool> stop{false};
        int pass = 0;
        const DesignOutcome outcome = DesignProject(
            *model,
            [&](int step) {
                if (step == 0) ++pass;
                if (pass == c.pass && step == c.step) stop = true;
            },
            &stop);
        EXPECT_EQ(outcome.Status, kDesignCancelled);
        EXPECT_EQ(outcome.Passes, c.pass);
        EXPECT_TRUE(model->Snapshot() == before);
        EXPECT_TRUE(NoResults(*model));
    }
}

// Cancelling a second design of a designed project: the thicknesses and names of the first stay,
// its results do not.
TEST(DesignProject, CancelAfterADesignKeepsItsInputButNotItsResults) {
    ProgramFolder folder;
    auto model = MakeModel(folder);
    OneSpanProject(*model, 2.0);
    ASSERT_EQ(DesignProject(*model).Status, kDesignComplete);
    const ProjectInput designed = model->Snapshot();
    EXPECT_EQ(model->SheetParts.Int(0, PiirtoOsatVektori::kThickness), 3);

    std::atomic<bool> stop{true};
    EXPECT_EQ(DesignProject(*model, {}, &stop).Status, kDesignCancelled);
    EXPECT_TRUE(model->Snapshot() == designed);
    EXPECT_TRUE(NoResults(*model));
}

TEST(DesignProject, FailuresLeaveNoResultStanding) {
    ProgramFolder folder;
    auto model = MakeModel(folder);
    OneSpanProject(*model, 1.0);
    ASSERT_EQ(DesignProject(*model).Status, kDesignComplete);

    // A profile without data: nothing touched, not even the earlier results.
    model->Profiles.SelectedProfile = -1;
    const ProjectInput before = model->Snapshot();
    EXPECT_EQ(DesignProject(*model).Status, kDesignNoProfile);
    EXPECT_TRUE(model->Snapshot() == before);
    model->Profiles.SelectedProfile = 0;

    // A sheet that reaches no support: the analysis fails, and the earlier envelopes go too.
    model->SheetParts.Clear();
    AddPart(*model, 1, 1, 0, 100, 2900);
    const DesignOutcome outcome = DesignProject(*model);
    EXPECT_EQ(outcome.Status, kDesignNotSolved);
    EXPECT_FALSE(outcome.UltimateMessages.empty());
    EXPECT_TRUE(NoResults(*model));
}

// Input whose results would be wrong is refused before anything is computed: the earlier results
// go, the input (no sheet parts laid out) stays as it was, and the refusal says why. A factor out
// of range reaches the calculation only by way of the model itself (the files refuse it).
TEST(DesignProject, RefusedInputLeavesTheInputAndNoResults) {
    const struct {
        const char* name;
        void (*edit)(KAIKKI_data&);
        const char* message;
    } cases[] = {
        {"negative span", [](KAIKKI_data& m) { SetSpans(m, {0, 6000, -3000, 0}); },
         "Span 2: the length -3000 mm is outside the allowed 1 - 50000 mm."},
        {"material factor 0", [](KAIKKI_data& m) { m.Standards.FactorGrid[0][0] = 0.0; },
         "Partial safety factors: the material factor 1 is 0.000, outside the allowed 0.10 - 10.00."},
        {"stiffness factor -1", [](KAIKKI_data& m) { m.Standards.FactorGrid[0][3] = -1.0; },
         "Partial safety factors: the material factor 10 is -1.000, outside the allowed 0.10 - 10.00."},
        {"load factor -0.1", [](KAIKKI_data& m) { m.Standards.SnowFactors[1] = -0.1; },
         "Partial safety factors: the load factor 20 is -0.100, outside the allowed 0.00 - 10.00."},
        {"combination factor 11", [](KAIKKI_data& m) { m.Standards.ImposedPsi[2][0] = 11.0; },
         "Partial safety factors: the combination factor 51 is 11.000, outside the allowed 0.00 - 10.00."},
        {"support fastener without a catalogue", [](KAIKKI_data& m) { m.Fasteners.SupportFastener = 0; },
         "The support fastener (number 0) is not in the fastener catalogue of 0 fasteners."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        auto model = MakeModel(folder);
        OneSpanProject(*model, 0.741);
        ASSERT_EQ(DesignProject(*model).Status, kDesignComplete);
        model->SheetParts.Clear();
        c.edit(*model);
        const ProjectInput before = model->Snapshot();
        const DesignOutcome outcome = DesignProject(*model);
        EXPECT_EQ(outcome.Status, kDesignRefused);
        EXPECT_EQ(outcome.Refusal, c.message);
        EXPECT_EQ(outcome.Passes, 0);
        EXPECT_TRUE(outcome.UltimateMessages.empty());
        EXPECT_TRUE(model->Snapshot() == before);
        EXPECT_TRUE(NoResults(*model));
    }
}

// Between load combinations: a set flag stops the envelopes before the first combination.
TEST(DesignProject, EnvelopesStopBetweenCombinations) {
    ProgramFolder folder;
    auto model = MakeModel(folder);
    OneSpanProject(*model, 1.0);
    ASSERT_EQ(DesignProject(*model).Status, kDesignComplete);
    ASSERT_GT(model->UltimateCombinations.Count(), 0);
    std::atomic<bool> stop{true};
    EXPECT_EQ(BuildEnvelopes(*model, &stop), -1);
    EXPECT_EQ(model->ServiceEnvelope.Count(), 0);
    EXPECT_EQ(model->UltimateEnvelope.Count(), 0);
    stop = false;
    EXPECT_EQ(BuildEnvelopes(*model, &stop), 0);
    EXPECT_GT(model->UltimateEnvelope.Count(), 0);
}

}  // namespace
}  // namespace kirvos
