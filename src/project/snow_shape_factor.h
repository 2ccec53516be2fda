// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The snow load shape coefficient of a duopitch or monopitch roof by its slope, as the design
// standards give it: the project data window sets the loads' SnowShapeFactor from it on request.

namespace kirvos {

// Shape coefficient for a roof slope in degrees from the horizontal.
// Standard index 0 (the national code): 1.0 up to 30 degrees, falling linearly by 0.025 a degree to
// 0 at 70 degrees. Any other standard (EN 1991-1-3, mu1): 0.8 up to 30 degrees, falling linearly to
// 0 at 60 degrees.
double SlopeSnowShapeFactor(int standardIndex, double slopeDegrees);

}  // namespace kirvos
