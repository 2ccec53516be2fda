// SPDX-License-Identifier: GPL-3.0-or-later
// The order list of the bundled three-span roof, counted by hand: 24 m covered by KP 135/930 sheets
// of the 1.20 mm the thickness search chooses.
#include <gtest/gtest.h>

#include <string>

#include "design/design_project.h"
#include "design/order_list.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

TEST(OrderList, ThreeSpanRoofByHand) {
    KAIKKI_data model(std::string(KIRVOS_DATA_DIR) + "/kirvos");
    std::string message;
    ASSERT_EQ(model.OpenProjectFile(std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1", message), 0)
        << message;
    ASSERT_DOUBLE_EQ(model.CoveredWidth, 24000.0) << "the example keeps its roof's width";
    ASSERT_EQ(DesignProject(model).Status, kDesignComplete);

    const OrderList list = BuildOrderList(model);
    EXPECT_DOUBLE_EQ(list.CoverWidth, 930.0);
    // 24000 / 930 = 25.8: 26 sheets side by side; 24 m x 13.15 m.
    EXPECT_EQ(list.SheetsSideBySide, 26);
    EXPECT_NEAR(list.CoveredArea, 315.6, 1e-9);
    ASSERT_EQ(list.Items.size(), 2u);
    // 1.20 mm: 15.32 kg/m2 x 0.930 m = 14.2476 kg per metre of sheet.
    const struct {
        int part;
        double length;
        double mass;
    } sheets[] = {{1, 9250.0, 14.2476 * 9.25}, {2, 4200.0, 14.2476 * 4.2}};
    for (std::size_t i = 0; i < 2; ++i) {
        const OrderItem& item = list.Items[i];
        EXPECT_EQ(item.Part, sheets[i].part);
        EXPECT_EQ(item.Thickness, "1.20 mm");
        EXPECT_DOUBLE_EQ(item.CutLength, sheets[i].length);
        EXPECT_NEAR(item.MassPerSheet, sheets[i].mass, 1e-9);
        EXPECT_EQ(item.Sheets, 26);
        EXPECT_NEAR(item.Mass, 26 * sheets[i].mass, 1e-9);
    }
    ASSERT_EQ(list.Thicknesses.size(), 1u);
    EXPECT_EQ(list.Thicknesses[0].Sheets, 52);
    EXPECT_NEAR(list.TotalMass, 26 * 14.2476 * 13.45, 1e-9);  // 4982.39 kg

    // Fasteners: one per rib at each support, 26 sheets x 3 ribs; side laps at 500 mm spacing,
    // 25 laps of 20 (part 1, 9250 mm) and 10 (part 2, 4200 mm) fasteners.
    ASSERT_EQ(list.Fasteners.size(), 6u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(list.Fasteners[k].Support, k);
        EXPECT_EQ(list.Fasteners[k].Quantity, 78);
    }
    EXPECT_DOUBLE_EQ(list.Fasteners[4].Spacing, 500.0);
    EXPECT_EQ(list.Fasteners[4].Quantity, 500);
    EXPECT_EQ(list.Fasteners[5].Quantity, 250);
    ASSERT_EQ(list.FastenerTotals.size(), 2u);
    EXPECT_EQ(list.FastenerTotals[0].Quantity, 4 * 78);
    EXPECT_EQ(list.FastenerTotals[1].Quantity, 750);

    // Without the width the parts and masses stay, the counts go.
    model.CoveredWidth = 0.0;
    const OrderList uncounted = BuildOrderList(model);
    EXPECT_FALSE(uncounted.Counted());
    EXPECT_NEAR(uncounted.Items[0].MassPerSheet, sheets[0].mass, 1e-9);
    EXPECT_EQ(uncounted.Items[0].Sheets, 0);
    EXPECT_TRUE(uncounted.Thicknesses.empty());
    EXPECT_EQ(uncounted.Fasteners[0].Quantity, 0);
}

}  // namespace
}  // namespace kirvos
