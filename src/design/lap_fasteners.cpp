// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/lap_fasteners.h"

#include <cmath>

#include "project/connection_result_vector.h"

namespace kirvos {

int GoverningLapRecord(const LiitosTulosVektori& r, int part) {
    using Connection = LiitosTulosVektori;
    int best = -1;
    double bestCount = 0.0;
    double bestUse = 0.0;
    for (int k = 0; k < r.Count(); ++k) {
        if (r.Int(k, Connection::kType) != Connection::kSeamPlace || r.Int(k, Connection::kPlace) != part) continue;
        const double count = r.Real(k, Connection::kCount);
        const double use = r.Real(k, Connection::kUtilisation);
        if (count > bestCount || (count == bestCount && use > bestUse)) {
            best = k;
            bestCount = count;
            bestUse = use;
        }
    }
    return best;
}

double LapSpacing(double perMetre) { return perMetre > 0.0 ? std::floor(100.0 / perMetre) * 10.0 : 0.0; }

}  // namespace kirvos
