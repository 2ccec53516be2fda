// SPDX-License-Identifier: GPL-3.0-or-later
// Every suitable catalogue product designed side by side: each row is what designing that product
// alone gives, the rows are ranked by weight and utilisation, a cancel stops the comparison, and the
// project compared is never changed.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>

#include "design/design_project.h"
#include "design/product_comparison.h"
#include "design/sheet_properties.h"
#include "project/project_model.h"
#include "many_spans_project.h"

namespace kirvos {
namespace {

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";
const std::string kExamples = std::string(KIRVOS_SOURCE_DIR) + "/examples/";

// Uses EXPECT, not ASSERT, so the model is returned even when opening fails, and the message is
// shown in the failure.
std::unique_ptr<KAIKKI_data> Open(const std::string& name) {
    auto model = std::make_unique<KAIKKI_data>(kProgram);
    std::string message;
    EXPECT_EQ(model->OpenProjectFile(kExamples + name, message), 0) << name << ": " << message;
    return model;
}

// Designing the product alone as a designer would: the product chosen, every part's thickness
// left open, the layers as they are, the design button pressed.
std::unique_ptr<KAIKKI_data> DesignAlone(const KAIKKI_data& model, int profile, DesignOutcome& outcome) {
    // Works on a copy so the caller's model is never changed.
    auto alone = CopyForDesign(model);
    alone->Profiles.SelectedProfile = profile;
    // Builds the sheet parts only when the copy has none.
    if (alone->SheetParts.Count() == 0) alone->BuildSheetParts(0);
    testing::SetPartThickness(*alone, 0);
    outcome = DesignProject(*alone);
    return alone;
}

TEST(ProductComparison, EachRowIsThatProductDesignedAloneAndTheProjectStaysAsItWas) {
    for (const char* name : {"roof_three_spans.ws1", "wall_wind.ws1", "floor_imposed.ws1"}) {
        SCOPED_TRACE(name);
        auto model = Open(name);
        // The input snapshot taken before the comparison. Every check on the project's state after
        // the comparison is measured against it.
        const ProjectInput before = model->Snapshot();
        const ProductComparison table = CompareProducts(*model, {}, nullptr, 2);
        ASSERT_EQ(table.Status, kComparisonComplete);
        EXPECT_TRUE(model->Snapshot() == before);
        // The comparison leaves no results on the project it compared.
        EXPECT_EQ(model->ResultsValid, 0);

        // Exactly the suitable products of the project's perforation group, each once.
        std::set<int> listed;
        for (const ProductComparisonRow& row : table.Rows) listed.insert(row.Profile);
        const std::vector<int> expected = ComparedProducts(*model);
        EXPECT_EQ(listed, std::set<int>(expected.begin(), expected.end()));
        EXPECT_EQ(table.Rows.size(), expected.size());
        ASSERT_GE(expected.size(), 2u);
        // Each compared product must share the project's perforation group (profile int field 0
        // against PerforatedWeb) and suit its structure type.
        for (int p : expected) {
            EXPECT_EQ(model->Profiles.Int(p, 0), model->PerforatedWeb);
            EXPECT_TRUE(SuitsStructureType(model->Profiles.ProfileData(p), model->StructureType));
        }

        for (const ProductComparisonRow& row : table.Rows) {
            SCOPED_TRACE(row.Product);
            DesignOutcome outcome;
            auto alone = DesignAlone(*model, row.Profile, outcome);
            ASSERT_EQ(row.Status, outcome.Status);
            // A row that could not be designed is compared by status only, but it must still carry
            // a reason.
            if (outcome.Status != kDesignComplete) {
                EXPECT_FALSE(row.Reason.empty());
                continue;
            }
            const PiirtoOsatVektori& parts = alone->SheetParts;
            // k walks the row's thickness list in part order, skipping rows of the part table that
            // are not parts.
            std::size_t k = 0;
            for (int i = 0; i < parts.Count(); ++i) {
                if (!parts.IsPart(i)) continue;
                ASSERT_LT(k, row.Thicknesses.size());
                EXPECT_EQ(row.Thicknesses[k].Part, parts.Int(i, PiirtoOsatVektori::kNumber));
                EXPECT_EQ(row.Thicknesses[k].Line, parts.Int(i, PiirtoOsatVektori::kThickness));
                EXPECT_EQ(row.Thicknesses[k].Name, parts.Text(i, PiirtoOsatVektori::kLabel));
                ++k;
            }
            EXPECT_EQ(k, row.Thicknesses.size());
            EXPECT_DOUBLE_EQ(row.MeanWeight, MeanSheetWeight(*alone).Weight);
            EXPECT_GT(row.TotalMass, 0.0);
            const int governing = parts.GoverningPart();
            EXPECT_DOUBLE_EQ(row.SheetUtilisation, parts.Real(governing, PiirtoOsatVektori::kOverallUse));
            EXPECT_EQ(row.SheetCheck, parts.Text(governing, PiirtoOsatVektori::kCheckName));
            double fasteners = 0.0;
            bool verified = true;  // no fastener outside the validity range of its rule
            for (int r = 0; r < alone->ConnectionResults.Count(); ++r) {
                // The row's fastener utilisation is the largest over all connection records.
                fasteners = std::max(fasteners, alone->ConnectionResults.Real(r, LiitosTulosVektori::kUtilisation));
                if (alone->ConnectionResults.Int(r, LiitosTulosVektori::kCheck) == LiitosTulosVektori::kOutsideValidity)
                    verified = false;
            }
            EXPECT_DOUBLE_EQ(row.FastenerUtilisation, fasteners);
            // Exactly 100 % still passes. Any fastener outside its rule's validity range fails the
            // row, whatever its utilisation.
            EXPECT_EQ(row.Passes, row.SheetUtilisation <= 100.0 && fasteners <= 100.0 && verified);
        }
    }
}

TEST(ProductComparison, RanksPassingByWeightThenFailingByUtilisationThenTheUndesignable) {
    auto row = [](int profile, bool passes, DesignStatus status, double weight, double sheet, double fastener) {
        ProductComparisonRow r;
        r.Profile = profile;
        r.Passes = passes;
        r.Status = status;
        r.MeanWeight = weight;
        r.SheetUtilisation = sheet;
        r.FastenerUtilisation = fastener;
        return r;
    };
    // Passing rows 4 and 6 (7.5 kg) come first, then 2 (9.0). Failing rows follow by the larger of
    // sheet and fastener use: 3 (120), then 1 (130). Rows 0 and 5, which were never designed, come
    // last in catalogue order.
    std::vector<ProductComparisonRow> rows = {
        row(0, false, kDesignRefused, 0, 0, 0),       row(1, false, kDesignComplete, 5.0, 130, 40),
        row(2, true, kDesignComplete, 9.0, 60, 95),   row(3, false, kDesignComplete, 4.0, 90, 120),
        row(4, true, kDesignComplete, 7.5, 99, 20),   row(5, false, kDesignNotSolved, 0, 0, 0),
        row(6, true, kDesignComplete, 7.5, 50, 10),
    };
    RankProducts(rows);
    std::vector<int> order;
    for (const auto& r : rows) order.push_back(r.Profile);
    // Equal weights keep catalogue order; the failing ones by the higher of sheet and fastener use.
    EXPECT_EQ(order, (std::vector<int>{4, 6, 2, 3, 1, 0, 5}));
}

TEST(ProductComparison, RealRankingOfTheThreeSpanRoof) {
    auto model = Open("roof_three_spans.ws1");
    const ProductComparison table = CompareProducts(*model);
    ASSERT_FALSE(table.Rows.empty());
    bool failing = false;
    // Passing rows must rise in weight, and once a failing row appears no passing row may follow
    // it.
    for (std::size_t k = 1; k < table.Rows.size(); ++k) {
        const auto& a = table.Rows[k - 1];
        const auto& b = table.Rows[k];
        if (a.Passes && b.Passes) {
            EXPECT_LE(a.MeanWeight, b.MeanWeight);
        }
        if (!b.Passes) failing = true;
        if (failing) {
            EXPECT_FALSE(b.Passes) << "a passing product after a failing one";
        }
    }
    EXPECT_TRUE(table.Rows.front().Passes) << "some shipped product carries the example roof";
}

TEST(ProductComparison, CancelStopsWithNoRowsAndTheProjectUnchanged) {
    auto model = Open("roof_three_spans.ws1");
    // Designing first makes ResultsValid 1, so the test can show that a cancelled comparison keeps
    // the project's results.
    ASSERT_EQ(DesignProject(*model).Status, kDesignComplete);
    const ProjectInput before = model->Snapshot();
    std::atomic<bool> stop{false};
    int calls = 0;
    // The progress callback sets the stop flag on its first call, so the comparison must end after
    // one report.
    const ProductComparison table = CompareProducts(
        *model,
        [&](int done, int total) {
            ++calls;
            EXPECT_LE(done, total);
            stop = true;  // after the first product
        },
        &stop, 1);
    EXPECT_EQ(table.Status, kComparisonCancelled);
    EXPECT_TRUE(table.Rows.empty());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(model->Snapshot() == before);
    EXPECT_EQ(model->ResultsValid, 1) << "the project's own results stay";

    // A stop flag already set before the start cancels at once.
    std::atomic<bool> already{true};
    EXPECT_EQ(CompareProducts(*model, {}, &already).Status, kComparisonCancelled);
}

TEST(ProductComparison, TakingARowOverDesignsTheRowsNumbers) {
    auto project = Open("roof_three_spans.ws1");
    const ProductComparison table = CompareProducts(*project);
    for (const ProductComparisonRow& row : table.Rows) {
        if (row.Status != kDesignComplete) continue;
        SCOPED_TRACE(row.Product);
        auto taken = CopyForDesign(*project);
        // TakeOverProduct returns 0 when it applies the row's product and thicknesses.
        ASSERT_EQ(TakeOverProduct(*taken, row), 0);
        EXPECT_EQ(taken->Profiles.SelectedProfile, row.Profile);
        const DesignOutcome outcome = DesignProject(*taken);
        ASSERT_EQ(outcome.Status, kDesignComplete);
        // The thicknesses come fixed from the row, so designing needs no thickness search.
        EXPECT_FALSE(outcome.Searched);
        const ProductComparisonRow again = ProductRow(*taken, row.Profile, outcome);
        ASSERT_EQ(again.Thicknesses.size(), row.Thicknesses.size());
        for (std::size_t k = 0; k < row.Thicknesses.size(); ++k) EXPECT_EQ(again.Thicknesses[k].Line, row.Thicknesses[k].Line);
        EXPECT_DOUBLE_EQ(again.MeanWeight, row.MeanWeight);
        EXPECT_DOUBLE_EQ(again.SheetUtilisation, row.SheetUtilisation);
        EXPECT_DOUBLE_EQ(again.FastenerUtilisation, row.FastenerUtilisation);
        EXPECT_EQ(again.Passes, row.Passes);
    }
    // A row that was never designed is refused with -1 and leaves the project as it was.
    ProductComparisonRow undesigned;
    undesigned.Profile = 0;
    undesigned.Status = kDesignNotSolved;
    const ProjectInput before = project->Snapshot();
    EXPECT_EQ(TakeOverProduct(*project, undesigned), -1);
    EXPECT_TRUE(project->Snapshot() == before);
}

}  // namespace
}  // namespace kirvos
