// SPDX-License-Identifier: GPL-3.0-or-later
// The snow shape coefficient by roof slope for both kinds of standard, at the ends of the sloping
// part and inside it.
#include <gtest/gtest.h>

#include "project/snow_shape_factor.h"

namespace kirvos {
namespace {

TEST(SnowShapeFactor, BySlope) {
    struct Case {
        int standard;
        double slope;
        double factor;
    };
    const Case cases[] = {
        {1, 0.0, 0.8},  {1, 30.0, 0.8}, {1, 45.0, 0.4},  {1, 59.9, 0.8 * 0.1 / 30.0},
        {1, 60.0, 0.0}, {1, 85.0, 0.0}, {2, 45.0, 0.4},
        {0, 0.0, 1.0},  {0, 30.0, 1.0}, {0, 50.0, 0.5},  {0, 69.0, 0.025},
        {0, 70.0, 0.0}, {0, 90.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SlopeSnowShapeFactor(c.standard, c.slope), c.factor, 1e-12)
            << "standard " << c.standard << " slope " << c.slope;
    }
}

}  // namespace
}  // namespace kirvos
