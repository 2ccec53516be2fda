// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/snow_shape_factor.h"

namespace kirvos {

double SlopeSnowShapeFactor(int standardIndex, double a) {
    if (standardIndex != 0) {
        if (a <= 30.0) return 0.8;
        // At 45 degrees: 0.8 - 0.8 * 15 / 30 = 0.4.
        if (a < 60.0) return 0.8 - 0.8 * (a - 30.0) / 30.0;
        return 0.0;
    }
    if (a <= 30.0) return 1.0;
    // At 50 degrees: 1.0 - 0.025 * 20 = 0.5.
    if (a < 70.0) return 1.0 - 0.025 * (a - 30.0);
    return 0.0;
}

}  // namespace kirvos
