// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input the calculation refuses before anything is computed, because its results would be wrong
// without a word: a structure the windows could never store (a negative span, a support of no
// width, a joint outside its span: geometry_ranges.h), more loaded spans than the load cases can be
// numbered for, a partial or combination factor outside its range (a material factor of 0 would
// make every resistance infinite and every check read 0 %), a fastener that is not in the
// catalogue (its place would go unchecked) and diaphragm data the checks divide by.
//
// The rule for such values: the project file reads them as they stand (so a damaged project still
// opens and can be mended in the windows) and the calculation refuses them with a message naming
// the value and what is allowed; it leaves no results. The factors are the one exception: the
// project file and standards.dat refuse them where they are read, and this check guards the factors
// that reach a model by any other way.

#include <string>

namespace kirvos {

class KAIKKI_data;

// Most loaded spans: snow and imposed load have one load case per loaded span, numbered from 101
// and from 201; with more loaded spans the two ranges would overlap.
inline constexpr int kMaxLoadedSpans = 100;

// 0 when the model's input can be designed; -1 with the message of the first refused value (in the
// user-interface language of model.Texts). The order: the structure, the number of spans, the
// factors, the profile and every sheet part's thickness, the fasteners and the supports' steel
// grade (their indices and their data), the diaphragm data.
// A thickness must be one of the profile's and must have passed the check of its data file; a part
// without one (0) is designed with thickness line 1, or with search true with the first usable
// thickness, so there line 1, or some thickness, must be usable.
int DesignInputRefusal(const KAIKKI_data& model, std::string& message, bool search = false);

}  // namespace kirvos
