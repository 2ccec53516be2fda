// SPDX-License-Identifier: GPL-3.0-or-later
// Load-span tables against the design calculation they come from: a project designed at a tabulated
// load is used to the full, a single span's deflection loads follow the beam formula, and the search
// reports what it cannot tabulate. The shipped catalogue is used; every expected value is derived from
// its data at run time.
#include "design/load_span_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "design/calculation_run.h"
#include "design/sheet_checks.h"
#include "design/sheet_properties.h"
#include "design_fixture.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

const std::string kProgram = std::string(KIRVOS_BIN_DIR) + "/kirvos";

// The deepest (or the shallowest) profile with data in the standard's catalogue, by its height.
int ProfileByHeight(const KAIKKI_data& model, bool deepest) {
    int chosen = -1;
    double height = 0.0;
    for (int i = 0; i < model.Profiles.Count(); ++i) {
        const ProfiiliArvot* data = model.Profiles.ProfileData(i);
        if (data == nullptr) continue;
        const double h = ProfileValue(data, 2, 4);
        if (chosen < 0 || (deepest ? h > height : h < height)) {
            chosen = i;
            height = h;
        }
    }
    return chosen;
}

// The deepest profile of the standard (its deflection loads are large at ordinary spans) with its
// middle thickness line.
LoadSpanRequest Request(int standard, int spans, double span, TableLoad load = TableLoad::Imposed,
                        bool deepest = true) {
    LoadSpanRequest request;
    request.standard = standard;
    request.annex = standard == 0 ? 0 : 1;
    KAIKKI_data model(kProgram);
    model.LoadProfiles(standard);
    request.profile = ProfileByHeight(model, deepest);
    const ProfiiliArvot* data = model.Profiles.ProfileData(request.profile);
    const int lines = data != nullptr ? data->LineCount(11) : 0;
    request.thicknesses = {std::max(1, (lines + 1) / 2)};
    request.spans = {span};
    request.systems = {spans};
    request.load = load;
    return request;
}

// A project as a designer enters it: the standard and annex, the profile, equal spans on supports of
// the given width with an optional cantilever at the right, one sheet of the thickness line, the
// load, and the deflection limit L/n. Fasteners stay as a new project selects them.
std::unique_ptr<KAIKKI_data> Project(const LoadSpanRequest& request, double load, double divisor) {
    auto model = std::make_unique<KAIKKI_data>(kProgram);
    model->StandardIndex = request.standard;
    model->AnnexIndex = request.annex;
    model->Standards.SelectStandard(request.standard, request.annex);
    if (request.factors) static_cast<PartialFactors&>(model->Standards) = *request.factors;
    model->LoadProfiles(request.standard);
    model->Profiles.SelectedProfile = request.profile;
    model->Spans.Clear();
    model->Supports.Clear();
    const int spans = request.systems.front();
    model->Spans.Add({"uloke"}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    for (int i = 0; i < spans; ++i) model->Spans.Add({"Aukko"}, {request.spans.front(), 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    model->Spans.Add({"uloke"}, {request.cantilever, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    for (int i = 0; i <= spans; ++i) model->Supports.Add({"Tuki"}, {request.supportWidth, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    model->SheetParts.WorkingThickness = request.thicknesses.front();
    model->BuildSheetParts(0);
    if (request.load == TableLoad::Snow) {
        model->Loads.SnowLoad = load;
        model->Loads.SnowShapeFactor = 1.0;
    } else {
        model->Loads.ImposedLoad = load;
    }
    model->DeflectionLimitMode = 1;
    model->OwnDeflectionLimit = divisor;
    CalculationRun(*model).RunCalculation(0);
    return model;
}

// The governing strength utilisation of the project's sheet parts (span and support checks), %.
double StrengthUse(const KAIKKI_data& model) {
    double use = 0.0;
    for (int i = 0; i < model.SheetParts.Count(); ++i) {
        if (!model.SheetParts.IsPart(i)) continue;
        use = std::max({use, model.SheetParts.Real(i, PiirtoOsatVektori::kSpanUse),
                        model.SheetParts.Real(i, PiirtoOsatVektori::kSupportUse)});
    }
    return use;
}

// The highest deflection utilisation of the spans between supports, %.
double SpanDeflectionUse(const KAIKKI_data& model) {
    double use = 0.0;
    for (int r = 0; r < model.DesignResults.Count(); ++r) {
        const int span = model.DesignResults.Int(r, 2);
        if (model.DesignResults.Int(r, MitoitusTulosVektori::kKind) == MitoitusTulosVektori::kDeflection && span > 0 && span < model.Spans.Count() - 1) {
            use = std::max(use, model.DesignResults.Real(r, 1));
        }
    }
    return use;
}

LoadSpanTable Build(const LoadSpanRequest& request, int threads = 1) {
    LoadSpanTable table;
    LoadSpanOptions options;
    options.threads = threads;
    EXPECT_EQ(BuildLoadSpanTable(kProgram, request, table, options), kTableBuilt);
    return table;
}

TEST(LoadSpanTable, ProjectDesignedAtATabulatedLoadIsFullyUsed) {
    struct Case {
        int standard;
        int spans;
        double span;
        TableLoad load;
        double cantilever;
        double variableFactor = 0.0;  // above 0: the project's own ultimate factor of the load
    };
    const Case cases[] = {
        {1, 1, 4000.0, TableLoad::Imposed, 0.0}, {1, 2, 3500.0, TableLoad::Snow, 0.0},
        {0, 3, 4500.0, TableLoad::Imposed, 0.0}, {1, 3, 3000.0, TableLoad::Imposed, 900.0},
        {0, 2, 3000.0, TableLoad::Snow, 600.0},  {1, 2, 3000.0, TableLoad::Imposed, 0.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("standard " + std::to_string(c.standard) + ", " + std::to_string(c.spans) + " spans of " +
                     std::to_string(c.span) + " mm, cantilever " + std::to_string(c.cantilever));
        LoadSpanRequest request = Request(c.standard, c.spans, c.span, c.load);
        request.cantilever = c.cantilever;
        if (c.variableFactor > 0.0) {
            KAIKKI_data standard(kProgram);
            standard.Standards.SelectStandard(c.standard, request.annex);
            request.factors = static_cast<const PartialFactors&>(standard.Standards);
            request.factors->ImposedFactors[1] = c.variableFactor;
        }
        const LoadSpanTable table = Build(request);
        if (request.factors) {
            EXPECT_EQ(table.basis.variableFactor, c.variableFactor);
        }
        const LoadSpanCell& cell = table.Cell(0, 0, 0);
        ASSERT_EQ(cell.strength.status, kLimitFound);
        ASSERT_GT(cell.strength.load, 0.2);  // large enough for one step to be a small change

        const auto atLimit = Project(request, cell.strength.load, 150.0);
        ASSERT_EQ(atLimit->ResultsValid, 1);
        EXPECT_LE(StrengthUse(*atLimit), 100.0);
        EXPECT_GE(StrengthUse(*atLimit), 99.5);
        EXPECT_GT(StrengthUse(*Project(request, cell.strength.load + kLoadStep, 150.0)), 100.0);

        for (std::size_t d = 0; d < request.deflectionDivisors.size(); ++d) {
            const double n = request.deflectionDivisors[d];
            SCOPED_TRACE("L/" + std::to_string(n));
            ASSERT_EQ(cell.deflection[d].status, kLimitFound);
            const double use = SpanDeflectionUse(*Project(request, cell.deflection[d].load, n));
            EXPECT_LE(use, 100.0);
            EXPECT_GE(use, cell.deflection[d].load > 0.2 ? 99.5 : 0.0);
            EXPECT_GT(SpanDeflectionUse(*Project(request, cell.deflection[d].load + kLoadStep, n)), 100.0);
        }
    }
}

TEST(LoadSpanTable, SingleSpanDeflectionLoadsFollowTheBeamFormula) {
    constexpr double E = 210000.0;  // N/mm2
    for (int standard : {0, 1}) {
        LoadSpanRequest request = Request(standard, 1, 3000.0);
        request.spans = {2500.0, 4000.0, 6000.0};
        KAIKKI_data model(kProgram);
        model.LoadProfiles(standard);
        request.thicknesses.clear();
        const int lines = model.Profiles.ProfileData(request.profile)->LineCount(11);
        for (int line = 1; line <= lines; ++line) request.thicknesses.push_back(line);
        const LoadSpanTable table = Build(request, 2);

        for (std::size_t t = 0; t < request.thicknesses.size(); ++t) {
            // The stiffness the analysis gives this thickness, mm4 per metre of width.
            const auto project = Project(Request(standard, 1, 3000.0), 0.0, 150.0);
            project->SheetParts.SetInt(0, PiirtoOsatVektori::kThickness, request.thicknesses[t]);
            const double I = SectionStiffness(*project, 1);
            ASSERT_GT(I, 0.0);
            for (std::size_t j = 0; j < request.spans.size(); ++j) {
                const double L = request.spans[j];
                for (std::size_t d = 0; d < request.deflectionDivisors.size(); ++d) {
                    const LoadLimit& limit = table.Cell(0, t, j).deflection[d];
                    if (limit.status != kLimitFound || limit.load < 0.1) continue;
                    const double n = request.deflectionDivisors[d];
                    // Total service load (N/mm on a 1 m strip = kN/m2) that bends the span by L/n.
                    const double q = 384.0 * E * I * (L / n) / (5.0 * std::pow(L, 4));
                    EXPECT_NEAR(limit.load + table.basis.selfWeight[t], q, 0.01 * q)
                        << "standard " << standard << ", thickness line " << request.thicknesses[t] << ", L " << L
                        << ", L/" << n;
                }
            }
        }
    }
}

TEST(LoadSpanTable, SheetFailingUnderItsSelfWeightHasNoCapacity) {
    LoadSpanRequest request = Request(1, 1, 3000.0, TableLoad::Imposed, false);
    request.thicknesses = {1};
    // The span at which the factored self weight alone gives twice the moment resistance.
    const auto project = Project(request, 0.0, 150.0);
    const double Mr = SheetResistance(*project, 0, 1, nullptr);  // kNm/m
    const double g = SheetWeight(*project, 1, 2);                // kN/m2
    ASSERT_GT(Mr, 0.0);
    ASSERT_GT(g, 0.0);
    const double span = 1000.0 * std::sqrt(8.0 * 2.0 * Mr / (project->Standards.PermanentFactors[1] * g));
    if (span > kMaxTableSpan) GTEST_SKIP() << "the thinnest sheet carries itself over every span tabulated";
    request.spans = {std::round(span)};
    const LoadSpanTable table = Build(request);
    EXPECT_EQ(table.Cell(0, 0, 0).strength.status, kLimitNone);
    for (const LoadLimit& limit : table.Cell(0, 0, 0).deflection) EXPECT_EQ(limit.status, kLimitNone);
}

TEST(LoadSpanTable, WorkerThreadsDoNotChangeTheTable) {
    LoadSpanRequest request = Request(1, 1, 3000.0);
    request.thicknesses = {1, 2};
    request.spans = {2400.0, 3600.0, 4800.0};
    request.systems = {1, 2, 3};
    request.cantilever = 600.0;
    const LoadSpanTable one = Build(request, 1);
    const LoadSpanTable two = Build(request, 2);
    ASSERT_EQ(one.cells.size(), 18u);
    ASSERT_EQ(two.cells.size(), one.cells.size());
    for (std::size_t i = 0; i < one.cells.size(); ++i) {
        EXPECT_EQ(one.cells[i].strength.status, two.cells[i].strength.status) << i;
        EXPECT_EQ(one.cells[i].strength.load, two.cells[i].strength.load) << i;
        EXPECT_EQ(one.cells[i].strength.check, two.cells[i].strength.check) << i;
        for (std::size_t d = 0; d < one.cells[i].deflection.size(); ++d) {
            EXPECT_EQ(one.cells[i].deflection[d].load, two.cells[i].deflection[d].load) << i;
        }
    }
    EXPECT_EQ(one.runs, two.runs);
}

TEST(LoadSpanTable, WithoutDeflectionLimitsOnlyStrengthIsTabulated) {
    LoadSpanRequest request = Request(1, 2, 3000.0);
    request.deflectionDivisors.clear();
    const LoadSpanTable table = Build(request);
    EXPECT_EQ(table.Cell(0, 0, 0).strength.status, kLimitFound);
    EXPECT_TRUE(table.Cell(0, 0, 0).deflection.empty());
}

TEST(LoadSpanTable, RequestsItCannotTabulateAreRefused) {
    struct Case {
        const char* what;
        void (*change)(LoadSpanRequest&);
        int status;
    };
    const Case cases[] = {
        {"standard", [](LoadSpanRequest& r) { r.standard = 9; }, kTableNoStandard},
        {"annex", [](LoadSpanRequest& r) { r.annex = 99; }, kTableNoAnnex},
        {"profile", [](LoadSpanRequest& r) { r.profile = 999; }, kTableNoProfile},
        {"thickness 0", [](LoadSpanRequest& r) { r.thicknesses = {0}; }, kTableBadThickness},
        {"thickness past the list", [](LoadSpanRequest& r) { r.thicknesses = {99}; }, kTableBadThickness},
        {"no spans", [](LoadSpanRequest& r) { r.spans.clear(); }, kTableBadSpan},
        {"short span", [](LoadSpanRequest& r) { r.spans = {100.0}; }, kTableBadSpan},
        {"four spans", [](LoadSpanRequest& r) { r.systems = {4}; }, kTableBadSystem},
        {"narrow support", [](LoadSpanRequest& r) { r.supportWidth = 20.0; }, kTableBadSupport},
        {"long cantilever", [](LoadSpanRequest& r) { r.cantilever = 4000.0; }, kTableBadCantilever},
        // A cantilever the spans window never stores: 0, or from 25 mm.
        {"cantilever 10 mm", [](LoadSpanRequest& r) { r.cantilever = 10.0; }, kTableBadCantilever},
        {"material factor 0",
         [](LoadSpanRequest& r) {
             r.factors = PartialFactors{};
             r.factors->FactorGrid[0][0] = 0.0;
         },
         kTableBadFactors},
        {"divisor 0", [](LoadSpanRequest& r) { r.deflectionDivisors = {0.0}; }, kTableBadDivisor},
    };
    for (const Case& c : cases) {
        LoadSpanRequest request = Request(1, 1, 3000.0);
        c.change(request);
        LoadSpanTable table;
        EXPECT_EQ(BuildLoadSpanTable(kProgram, request, table), c.status) << c.what;
        EXPECT_TRUE(table.cells.empty()) << c.what;
    }
    std::atomic<bool> cancel{true};
    LoadSpanTable table;
    LoadSpanOptions options;
    options.cancel = &cancel;
    EXPECT_EQ(BuildLoadSpanTable(kProgram, Request(1, 2, 3000.0), table, options), kTableCancelled);
}

// A profile without a mass would be tabulated with a stand-in self weight while the table states
// none: it is refused. The same profile with its masses is tabulated with them.
TEST(LoadSpanTable, ProfileWithoutMassIsRefused) {
    std::stringstream standards;
    standards << std::ifstream(std::string(KIRVOS_BIN_DIR) + "/standards.dat").rdbuf();
    LoadSpanRequest request;
    request.standard = 1;
    request.annex = 0;
    request.profile = 0;
    request.thicknesses = {2};
    request.spans = {3000.0};
    request.systems = {1};
    for (const bool mass : {true, false}) {
        SCOPED_TRACE(mass);
        testing::ProgramFolder folder;
        folder.Write("standards.dat", standards.str());
        std::string profile = testing::kProfileText;
        const std::string masses = "[ ==== 21 ==== ]\n5\n7\n9\n";
        if (!mass) profile.erase(profile.find(masses), masses.size());
        folder.Write("t45.dat", profile);
        LoadSpanTable table;
        if (mass) {
            ASSERT_EQ(BuildLoadSpanTable(folder.ProgramPath(), request, table), kTableBuilt);
            EXPECT_NEAR(table.basis.selfWeight.front(), 7 * 9.81e-3, 1e-9);
        } else {
            EXPECT_EQ(BuildLoadSpanTable(folder.ProgramPath(), request, table), kTableNoMass);
            EXPECT_TRUE(table.cells.empty());
        }
    }
}

}  // namespace
}  // namespace kirvos
