// SPDX-License-Identifier: GPL-3.0-or-later
// The lines listed beside the structure picture, in its four views, before and after a
// calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/calculation_run.h"
#include "design/sheet_properties.h"
#include "graphics/picture_list.h"
#include "picture_fixture.h"
#include "project/profile_data.h"
#include "report/report_format.h"

namespace kirvos {
namespace {

using Lines = std::vector<std::string>;

TEST(PictureList, BeforeACalculation) {
    KAIKKI_data model(testing::kProgram);
    testing::JointsAndLoadsProject(model);

    // No thickness is chosen yet: no masses, and no product heading.
    EXPECT_EQ(PictureListLines(model, 0), (Lines{
                                              "1: thickness not chosen, single sheet, L=2550 mm",
                                              "Support pieces (300 mm) 1 pcs",
                                              "2: thickness not chosen, single sheet, L=3950 mm",
                                              "3: thickness not chosen, single sheet, L=6325 mm",
                                              "4: thickness not chosen, single sheet, L=6300 mm",
                                              "Support pieces (300 mm) 1 pcs",
                                              "5: thickness not chosen, single sheet, L=1300 mm",
                                              "6: thickness not chosen, single sheet, L=2500 mm",
                                              "7: thickness not chosen, single sheet, L=1900 mm",
                                              "8: thickness not chosen, single sheet, L=1200 mm",
                                          }));
    // Every part is under the option "not chosen"; the mass is that of the profile's first thickness.
    const Lines byThickness = PictureListLines(model, 1);
    ASSERT_EQ(byThickness.size(), 11u);
    EXPECT_EQ(byThickness[0], "Thickness = not chosen:");
    EXPECT_EQ(byThickness[1].rfind("1: , single sheet, L=2550 mm, m = ", 0), 0u) << byThickness[1];
    EXPECT_EQ(byThickness[2], "Support pieces (300 mm) 1 pcs");
    // The weight needs every thickness chosen.
    EXPECT_EQ(PictureListLines(model, 2), (Lines{"Covered length = 22500 mm"}));
    EXPECT_EQ(PictureListLines(model, 3), (Lines{
                                              "Support B, overlap = 600.0 mm",
                                              "Support C, overlap = 625.0 mm",
                                              "Support D, overlap = 400.0 mm",
                                              "Span 1, joint overlaps = 300.0 mm",
                                              "Span 4, joint overlaps = 400.0 mm",
                                              "Total length of the overlaps = 2325.0 mm",
                                          }));
    EXPECT_TRUE(PictureListLines(model, 4).empty());
}

TEST(PictureList, AfterACalculation) {
    KAIKKI_data model(testing::kProgram);
    std::string message;
    ASSERT_EQ(model.OpenProjectFile(KIRVOS_SOURCE_DIR "/examples/roof_three_spans.ws1", message), 0) << message;
    // Both sheet lengths of 1.20 mm (line 4 of the profile's thicknesses).
    for (int i = 0; i < model.SheetParts.Count(); ++i) {
        if (model.SheetParts.IsPart(i)) model.SheetParts.SetInt(i, PiirtoOsatVektori::kThickness, 4);
    }
    CalculationRun(model).RunCalculation(0);
    ASSERT_EQ(model.ResultsValid, 1);
    NameSheetThicknesses(model);

    // Masses from the profile's data: kg/m2 of the thickness times the covering width.
    const ProfiiliArvot* data = SelectedProfileData(model);
    ASSERT_NE(data, nullptr);
    const double kgPerM2 = ProfileValue(data, 21, 4);
    const double kgPerM = kgPerM2 * ProfileValue(data, 2, 2) / 1000.0;
    const std::string thickness = data->Line(11, 4);
    ASSERT_EQ(thickness, "1.20 mm");
    const Lines heading{"Product: KP 135/930", " "};
    auto with = [&heading](Lines lines) {
        lines.insert(lines.begin(), heading.begin(), heading.end());
        return lines;
    };

    // Sheet 1 from 0 to 9250 mm, sheet 2 from 8950 to 13150 mm (overlap joint at support C).
    EXPECT_EQ(PictureListLines(model, 0),
              with({
                  "1: 1.20 mm, single sheet, L=9250 mm" + FormatText(", m = %.1f kg", {kgPerM * 9.25}),
                  "2: 1.20 mm, single sheet, L=4200 mm" + FormatText(", m = %.1f kg", {kgPerM * 4.2}),
              }));
    EXPECT_EQ(PictureListLines(model, 1),
              with({
                  "Thickness = 1.20 mm:",
                  "1: , single sheet, L=9250 mm" + FormatText(", m = %.1f kg", {kgPerM * 9.25}),
                  "2: , single sheet, L=4200 mm" + FormatText(", m = %.1f kg", {kgPerM * 4.2}),
              }));
    double worst = 0.0;
    for (int i = 0; i < model.SheetParts.Count(); ++i)
        worst = std::max(worst, model.SheetParts.Real(i, PiirtoOsatVektori::kOverallUse));
    ASSERT_GT(worst, 0.0);
    EXPECT_EQ(PictureListLines(model, 2), with({
                                              "Covered length = 13150 mm",
                                              FormatText("Mean weight = %.2f kg/m2", {kgPerM2 * 13.45 / 13.15}),
                                              FormatText("Highest utilisation = %.1f %%", {worst}),
                                          }));
    EXPECT_EQ(PictureListLines(model, 3),
              with({"Support C, overlap = 300.0 mm", "Total length of the overlaps = 300.0 mm"}));

    // A fastener above every sheet part is the highest utilisation, as the design window counts it.
    ASSERT_GT(model.ConnectionResults.Count(), 0);
    model.ConnectionResults.SetReal(0, LiitosTulosVektori::kUtilisation, worst + 30.0);
    EXPECT_EQ(PictureListLines(model, 2).back(), FormatText("Highest utilisation = %.1f %%", {worst + 30.0}));
}

TEST(PictureList, SupportPiecesAndLayerSettings) {
    KAIKKI_data model(testing::kProgram);
    testing::EmptyStructure(model);
    testing::AddSpan(model, "uloke", 0);
    testing::AddSpan(model, "Aukko", 4000);
    testing::AddSpan(model, "Aukko", 4000);
    testing::AddSpan(model, "Aukko", 4000);
    testing::AddSpan(model, "uloke", 0);
    testing::AddSupport(model, 100, 0, 0, 0, 0, 0);
    testing::AddSupport(model, 100, 1, 0, 0, 0, 0);
    testing::AddSupport(model, 100, 1, 0, 0, 0, 0);
    testing::AddSupport(model, 100, 0, 0, 0, 0, 0);
    model.BuildSheetParts(1);
    // One sheet from -50 to 12050 mm (half the end supports' width beyond the ends), two short pieces on it.
    ASSERT_EQ(model.SheetParts.Int(0, PiirtoOsatVektori::kNumber), 1);

    const struct {
        int layers;
        const char* text;
    } cases[] = {
        {-1, ", fully doubled sheet"}, {0, ", single sheet"}, {1, ", + 1 doubled rib"}, {3, ", + 3 doubled ribs"}};
    for (const auto& c : cases) {
        model.SheetParts.SetInt(0, PiirtoOsatVektori::kLayers, c.layers);
        EXPECT_EQ(PictureListLines(model, 0), (Lines{std::string("1: thickness not chosen") + c.text + ", L=12100 mm",
                                                     "Support pieces (300 mm) 2 pcs"}));
    }
}

TEST(PictureList, OverlapOfEveryJointType) {
    KAIKKI_data model(testing::kProgram);
    testing::EmptyStructure(model);
    // Left span 4000 and right span 5000 around support A; m = 0.1 or 300, n = 0.2 or 200.
    testing::AddSpan(model, "Aukko", 4000);
    testing::AddSpan(model, "Aukko", 5000);
    testing::AddSupport(model, 100, 0, 0, 0, 0, 0);
    const struct {
        int type;
        double m;
        double n;
        double overlap;
    } supportCases[] = {
        {1, 300, 0, 300},   {2, 0.1, 0, 425},   {3, 0.1, 0, 525}, {4, 0.1, 0.2, 1400},
        {5, 300, 200, 500}, {6, 300, 100, 300}, {7, 300, 0, 300}, {8, 300, 0, 300},
    };
    for (const auto& c : supportCases) {
        SCOPED_TRACE(c.type);
        model.Supports.SetInt(0, 1, c.type);
        model.Supports.SetReal(0, 2, c.m);
        model.Supports.SetReal(0, 3, c.n);
        const std::string overlap = FormatText("%.1f mm", {c.overlap});
        EXPECT_EQ(PictureListLines(model, 3),
                  (Lines{"Support A, overlap = " + overlap, "Total length of the overlaps = " + overlap}));
    }

    // Span joints: types 1 and 2 overlap by P2, type 3 (two joints) by twice P3; a support without a
    // joint adds no line and nothing to the total.
    model.Supports.SetInt(0, 1, 0);
    const struct {
        int type;
        double overlap;
    } spanCases[] = {{1, 250}, {2, 250}, {3, 300}, {0, 0}};
    for (const auto& c : spanCases) {
        SCOPED_TRACE(c.type);
        model.Spans.Change(1, nullptr, std::vector<double>{5000, 0, 1000, 250, 150}.data(),
                           std::vector<int>{0, c.type, 0, 0, 0}.data());
        Lines expected;
        if (c.type > 0) expected.push_back(FormatText("Span 1, joint overlaps = %.1f mm", {c.overlap}));
        expected.push_back(FormatText("Total length of the overlaps = %.1f mm", {c.overlap}));
        EXPECT_EQ(PictureListLines(model, 3), expected);
    }
}

}  // namespace
}  // namespace kirvos
