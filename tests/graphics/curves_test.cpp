// SPDX-License-Identifier: GPL-3.0-or-later
// The envelope curves of a calculated three-span roof checked against its envelope tables, the
// allowed-deflection lines, the part choice, and the chart built from them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <limits>
#include <memory>

#include "design/calculation_run.h"
#include "graphics/curves_chart.h"
#include "graphics/curves_data.h"
#include "picture_fixture.h"

namespace kirvos {
namespace {

// roof_three_spans.ws1: cantilever 600, spans 4000, 4500, 4000, supports A..D at 600, 4600, 9100 and
// 13100 mm; sheet 1 from 0 to 9250 and sheet 2 from 8950 to 13150 mm; an insulated roof.
class CalculatedRoof : public ::testing::Test {
protected:
    // Every test of the fixture starts from the same calculated roof: the example is opened, each
    // sheet part gets thickness option 4, and the calculation runs once; a failed open or an
    // invalid result stops the test here rather than in the checks.
    void SetUp() override {
        std::string message;
        ASSERT_EQ(model_->OpenProjectFile(KIRVOS_SOURCE_DIR "/examples/roof_three_spans.ws1", message), 0) << message;
        for (int i = 0; i < model_->SheetParts.Count(); ++i) {
            // Only rows that IsPart reports get a thickness, so each sheet part has one chosen
            // before RunCalculation.
            if (model_->SheetParts.IsPart(i)) model_->SheetParts.SetInt(i, PiirtoOsatVektori::kThickness, 4);
        }
        CalculationRun(*model_).RunCalculation(0);
        // The envelope tables read by the tests are only meaningful with ResultsValid at 1.
        ASSERT_EQ(model_->ResultsValid, 1);
    }

    // Extent of the part's analysis elements.
    std::pair<double, double> PartExtent(int part) const {
        // Starting from the extreme sentinels lets the first matching element set both ends; a
        // part with no elements returns (max, lowest) unchanged.
        double start = std::numeric_limits<double>::max();
        double end = std::numeric_limits<double>::lowest();
        const ElementtiVektori& e = model_->Elements;
        for (int i = 0; i < e.Count(); ++i) {
            if (e.Int(i, ElementtiVektori::kPart) != part) continue;
            start = std::min(start, e.Real(i, ElementtiVektori::kStart));
            end = std::max(end, e.Real(i, ElementtiVektori::kEnd));
        }
        return {start, end};
    }

    // gtest builds a new fixture for each test, so changes such as SetReal on SheetParts in one
    // test never reach another.
    std::unique_ptr<KAIKKI_data> model_ = std::make_unique<KAIKKI_data>(testing::kProgram);
};

// One quantity to check: the curve kind, the expected axis direction and title, which envelope
// table holds it (ultimate or service), the table columns of its minimum and maximum, and the
// factor that turns a table value into the plotted one, e.g. a moment of 5e6 times 1e-6 plots as
// 5.0.
struct QuantityCase {
    int quantity;
    bool inverted;
    const char* title;
    bool ultimate;
    int minField;
    int maxField;
    double factor;
};

TEST_F(CalculatedRoof, CurvesFollowTheEnvelopeTables) {
    const QuantityCase cases[] = {
        {kMomentCurve, true, "Bending moment [kNm/m]", true, 1, 2, 1e-6},
        {kShearCurve, true, "Shear force [kN/m]", true, 3, 4, 1e-3},
        {kDeflectionCurve, false, "Deflection [mm]", false, 1, 2, 1.0},
    };
    for (const QuantityCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Part 0 plots all parts, as OnePartPlotsOnlyThatPart shows by comparing it with part 2
        // alone.
        const CurvesData data = BuildCurvesData(*model_, c.quantity, 0, 1);
        const VerhoKayratVektori& table = c.ultimate ? model_->UltimateEnvelope : model_->ServiceEnvelope;
        EXPECT_EQ(data.inverted, c.inverted);
        EXPECT_EQ(data.axisTitle, c.title);
        EXPECT_TRUE(data.title.empty());
        // The length ends at support D (13100), not at the end of sheet 2 (13150).
        EXPECT_DOUBLE_EQ(data.length, 13100.0);
        ASSERT_EQ(data.supports.size(), 4u);
        EXPECT_EQ(data.supports[2].text, "C");
        EXPECT_DOUBLE_EQ(data.supports[2].x, 9100.0);

        ASSERT_EQ(data.parts.size(), 2u);
        for (const PartCurves& part : data.parts) {
            SCOPED_TRACE(part.part);
            std::vector<int> records;
            for (int r = 0; r < table.Count(); ++r) {
                if (table.Int(r, VerhoKayratVektori::kPart) == part.part) records.push_back(r);
            }
            ASSERT_FALSE(records.empty());
            // Each part's upper curve is one point per envelope record plus a zero-valued point at
            // each end of the part's extent, so 10 records give 12 points.
            ASSERT_EQ(part.upper.size(), records.size() + 2);
            // The hatch is low, high, low for every record between the two zero end points: 10
            // records give 32 points.
            ASSERT_EQ(part.hatch.size(), 3 * records.size() + 2);
            const auto [start, end] = PartExtent(part.part);
            EXPECT_DOUBLE_EQ(part.upper.front().x, start);
            EXPECT_DOUBLE_EQ(part.upper.back().x, end);
            EXPECT_EQ(part.upper.front().y, 0.0);
            EXPECT_EQ(part.hatch.back().y, 0.0);
            for (std::size_t k = 0; k < records.size(); ++k) {
                const int r = records[k];
                const double x = table.Real(r, VerhoKayratVektori::kX);
                const double low = table.Real(r, c.minField) * c.factor;
                const double high = table.Real(r, c.maxField) * c.factor;
                EXPECT_DOUBLE_EQ(part.upper[k + 1].x, x);
                EXPECT_DOUBLE_EQ(part.upper[k + 1].y, high);
                // Record k fills hatch points 3k+1 to 3k+3, after the leading zero point.
                EXPECT_DOUBLE_EQ(part.hatch[3 * k + 1].y, low);
                EXPECT_DOUBLE_EQ(part.hatch[3 * k + 2].y, high);
                EXPECT_DOUBLE_EQ(part.hatch[3 * k + 3].y, low);
            }
        }

        // Every span's smallest and largest value, each labelled.
        for (int span = 0; span < model_->Spans.Count(); ++span) {
            double low = std::numeric_limits<double>::max();
            double high = std::numeric_limits<double>::lowest();
            for (int r = 0; r < table.Count(); ++r) {
                if (table.Int(r, VerhoKayratVektori::kSpan) != span) continue;
                low = std::min(low, table.Real(r, c.minField) * c.factor);
                high = std::max(high, table.Real(r, c.maxField) * c.factor);
            }
            // Spans whose records all lie in the table are checked by their smallest and largest
            // scaled value.
            for (const double extreme : {low, high}) {
                // Values that print as 0.00 get no label, and a span with no records leaves its
                // sentinels, which are skipped too.
                if (std::fabs(extreme) <= 0.005 || extreme == std::numeric_limits<double>::max() ||
                    extreme == std::numeric_limits<double>::lowest())
                    continue;
                const auto found = std::find_if(data.extremes.begin(), data.extremes.end(),
                                                [&](const CurveLabel& l) { return l.y == extreme; });
                ASSERT_NE(found, data.extremes.end()) << "span " << span << " value " << extreme;
                // CurveValue prints the value with two decimals and the given decimal mark.
                EXPECT_EQ(found->text, CurveValue(extreme, '.'));
            }
        }
    }
}

TEST_F(CalculatedRoof, AllowedDeflectionOnlyWhenExceeded) {
    // Precondition: no part exceeds 100 % deflection use, so no allowed-deflection lines are
    // drawn.
    for (int i = 0; i < model_->SheetParts.Count(); ++i)
        ASSERT_LE(model_->SheetParts.Real(i, PiirtoOsatVektori::kDeflectionUse), 100.0);
    const CurvesData within = BuildCurvesData(*model_, kDeflectionCurve, 0, 1);
    EXPECT_TRUE(within.limitLower.empty() && within.limitUpper.empty() && within.limitLabel.empty());

    // One part just above 100 % is enough to draw the lines along the whole length, from 0 to
    // 13100.
    model_->SheetParts.SetReal(1, PiirtoOsatVektori::kDeflectionUse, 100.5);
    const CurvesData exceeded = BuildCurvesData(*model_, kDeflectionCurve, 0, 1);
    // Cantilever 600 / 100, spans up to 4500 mm L / 150; the empty right cantilever has none.
    const double f[3] = {6.0, 4000.0 / 150.0, 30.0};
    // Two points per span give a step line: 600/100 = 6 over the cantilever, 4000/150 ≈ 26.67 over
    // the outer spans and 4500/150 = 30 over the middle one; the upper line mirrors it above zero.
    const std::vector<CurvePoint> lower{{0, -f[0]},    {600, -f[0]},  {600, -f[1]},  {4600, -f[1]},
                                        {4600, -f[2]}, {9100, -f[2]}, {9100, -f[1]}, {13100, -f[1]}};
    ASSERT_EQ(exceeded.limitLower.size(), lower.size());
    ASSERT_EQ(exceeded.limitUpper.size(), lower.size());
    for (std::size_t i = 0; i < lower.size(); ++i) {
        EXPECT_DOUBLE_EQ(exceeded.limitLower[i].x, lower[i].x);
        EXPECT_NEAR(exceeded.limitLower[i].y, lower[i].y, 1e-9);
        EXPECT_NEAR(exceeded.limitUpper[i].y, -lower[i].y, 1e-9);
    }
    EXPECT_EQ(exceeded.limitLabel, "Allowed deflection");
    // Only the deflection curves carry them.
    EXPECT_TRUE(BuildCurvesData(*model_, kMomentCurve, 0, 1).limitLower.empty());
}

TEST_F(CalculatedRoof, OnePartPlotsOnlyThatPart) {
    // Part 2 is sheet 2, from 8950 to 13150 mm.
    const CurvesData data = BuildCurvesData(*model_, kMomentCurve, 2, 1);
    ASSERT_EQ(data.parts.size(), 1u);
    EXPECT_EQ(data.parts[0].part, 2);
    const auto [start, end] = PartExtent(2);
    ASSERT_FALSE(data.extremes.empty());
    for (const CurveLabel& label : data.extremes) {
        EXPECT_GE(label.x, start);
        EXPECT_LE(label.x, end);
    }
    // Fewer extremes than with both parts: spans A-B and the cantilever lie outside sheet 2.
    EXPECT_LT(data.extremes.size(), BuildCurvesData(*model_, kMomentCurve, 0, 1).extremes.size());
}

TEST_F(CalculatedRoof, ValuesNearZeroGetNoLabel) {
    // The reaction quantity has no envelope of its own and is drawn as 0 throughout.
    const CurvesData data = BuildCurvesData(*model_, kReactionCurve, 0, 1);
    EXPECT_EQ(data.axisTitle, "Support reaction [kN/m]");
    EXPECT_TRUE(data.inverted);
    ASSERT_EQ(data.parts.size(), 2u);
    // All points of part 1's upper curve sit at zero, so there is no extreme left to label.
    for (const CurvePoint& p : data.parts[0].upper) EXPECT_EQ(p.y, 0.0);
    EXPECT_TRUE(data.extremes.empty());
}

// Without results, only the sheeting line and the support letters are built, with a title that
// says so.
TEST(Curves, BeforeACalculationOnlyTheSheetingAndItsSupports) {
    KAIKKI_data model(testing::kProgram);
    testing::JointsAndLoadsProject(model);
    const CurvesData data = BuildCurvesData(model, kMomentCurve, 0, 1);
    EXPECT_EQ(data.title, "No valid results: run the design first.");
    EXPECT_TRUE(data.parts.empty() && data.extremes.empty() && data.limitLower.empty());
    ASSERT_EQ(data.sheeting.size(), 2u);
    // The sheeting ends at 22500, the sum of the fixture's spans 900 + 5000 + 6000 + 5500 + 4500 +
    // 600.
    EXPECT_DOUBLE_EQ(data.sheeting[1].x, 22500.0);
    std::vector<std::string> letters;
    for (const CurveLabel& s : data.supports) letters.push_back(s.text);
    EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
}

// Values carry the decimal mark of their language and never a thousands separator, which would
// read as a decimal comma in Finnish ("5,000" is five there).
TEST(Curves, ValuesWithTheLanguagesDecimalMark) {
    // -0.004 rounds to "0.00" with no minus sign, and large values show every digit with no
    // grouping.
    const struct {
        double value;
        char mark;
        const char* text;
    } cases[] = {{0.0, '.', "0.00"},           {-0.004, '.', "0.00"},        {12.5, '.', "12.50"},
                 {-8.204, '.', "-8.20"},       {1000.0, '.', "1000.00"},     {-5000.5, '.', "-5000.50"},
                 {1234567.891, ',', "1234567,89"}, {-0.004, ',', "0,00"},    {-8.204, ',', "-8,20"}};
    for (const auto& c : cases) EXPECT_EQ(CurveValue(c.value, c.mark), c.text) << c.value << " " << c.mark;
}

// Counts strongly red pixels, which tells a coloured drawing from a monochrome one.
int RedPixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The bool adds 1 for each matching pixel.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    return red;
}

TEST_F(CalculatedRoof, ChartAxesSeriesAndMonochrome) {
    CurvesChart chart;
    chart.DrawCurves(*model_, kMomentCurve, 0, 1);
    // The moment axis is reversed because moment curves are inverted.
    auto* values = qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).front());
    ASSERT_NE(values, nullptr);
    EXPECT_TRUE(values->isReverse());
    // The sheeting, two series per part, the support and extreme markers.
    EXPECT_EQ(chart.series().size(), 1 + 2 * 2 + 2);
    const CurvesData& shown = chart.Curves();
    double low = 0.0;
    double high = 0.0;
    for (const PartCurves& part : shown.parts) {
        for (const CurvePoint& p : part.hatch) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
    }
    // low and high start at 0, so the axis must reach strictly past both the hatch values and
    // zero.
    EXPECT_LT(values->min(), low);
    EXPECT_GT(values->max(), high);

    // Part 0 at 120 % is above 100, so the deflection chart adds its two limit lines.
    model_->SheetParts.SetReal(0, PiirtoOsatVektori::kDeflectionUse, 120.0);
    chart.DrawCurves(*model_, kDeflectionCurve, 0, 1);
    // The same axis pointer is read after the redraw, so the chart keeps its axis object and only
    // changes its direction.
    EXPECT_FALSE(values->isReverse());
    EXPECT_EQ(chart.series().size(), 1 + 2 * 2 + 2 + 2);  // and the two limit lines

    for (const bool monochrome : {false, true}) {
        // The free DrawCurves paints straight onto a white 700 x 300 image; painter.end() finishes
        // the painting before the pixels are counted.
        QImage image(700, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawCurves(painter, QRectF(0, 0, 700, 300), *model_, kMomentCurve, 0, monochrome);
        painter.end();
        if (monochrome) {
            EXPECT_EQ(RedPixels(image), 0);
        } else {
            EXPECT_GT(RedPixels(image), 500);
        }
    }
}

}  // namespace
}  // namespace kirvos
