// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/governing_check.h"

#include <algorithm>

#include "project/project_model.h"

namespace kirvos {

GoverningCheck FindGoverningCheck(const KAIKKI_data& model) {
    GoverningCheck found;
    const PiirtoOsatVektori& parts = model.SheetParts;
    const int part = parts.GoverningPart();
    if (part >= 0) {
        found.Source = GoverningCheck::From::SheetPart;
        found.Part = part;
        // A part whose checks were reset carries -1: it is no figure.
        found.Utilisation = std::max(0.0, parts.Real(part, PiirtoOsatVektori::kOverallUse));
        // The check behind the part's figure: its highest record, the first of equals, as the
        // part's own summary takes it.
        const MitoitusTulosVektori& results = model.DesignResults;
        const int number = parts.Int(part, PiirtoOsatVektori::kNumber);
        double highest = 0.0;
        for (int r = 0; r < results.Count(); ++r) {
            if (results.Int(r, MitoitusTulosVektori::kPart) != number) continue;
            const double use = results.Real(r, MitoitusTulosVektori::kUtilisation);
            if (use > highest) {
                highest = use;
                found.Record = r;
            }
        }
    }
    const LiitosTulosVektori& connections = model.ConnectionResults;
    for (int r = 0; r < connections.Count(); ++r) {
        const double use = connections.Real(r, LiitosTulosVektori::kUtilisation);
        const bool outside = connections.Int(r, LiitosTulosVektori::kCheck) == LiitosTulosVektori::kOutsideValidity;
        // Among places outside the range the highest figure is named; any of them beats a checked one.
        const bool higher = use > found.Utilisation || (found.Source == GoverningCheck::From::Nothing && use >= 0.0);
        if (outside ? !found.NotVerified || higher : !found.NotVerified && higher) {
            found = {GoverningCheck::From::Fastener, -1, r, std::max(0.0, use), outside};
        }
    }
    return found;
}

}  // namespace kirvos
