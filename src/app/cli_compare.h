// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kirvos-cli design FILE --compare-products [--json OUT|-]: every suitable catalogue product
// designed with the thickness search, printed as a ranked table and, with --json, written as
// {"products": [...]} in ranked order (docs/kirvos-cli-compare.schema.json). The project is only
// compared, not designed or changed.

#include <string>

namespace kirvos {

class KAIKKI_data;
struct ProductComparison;

// The comparison as JSON: weights kg/m2 and kg, utilisations %.
std::string ComparisonJson(const KAIKKI_data& model, const ProductComparison& table);

// Runs the comparison on the opened project and writes what was asked. Returns the exit code: 0,
// or 1 after a message on standard error when no product suits the project or the JSON could not
// be written.
int RunProductComparison(const KAIKKI_data& model, const std::string& file, const std::string& json);

}  // namespace kirvos
