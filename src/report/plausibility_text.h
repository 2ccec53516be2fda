// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plausibility warnings (design/plausibility.h) in words of the language: source 1 the
// user-interface texts (the design window's panel), otherwise the report's (the main data).
//   "Sheet part 2 is 62.0 m long, longer than a deliverable sheet (18.0 m)."

#include <string>

#include "design/plausibility.h"

namespace kirvos {

class KAIKKI_data;

std::string PlausibilityText(const KAIKKI_data& model, int source, const PlausibilityWarning& warning);

}  // namespace kirvos
