// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages that say why input is refused: a structure the windows could never store, a factor
// outside its range, a fastener that is not in the catalogue. Texts of the user-interface language
// file (group 611); where a text is missing, or does not carry the conversions the key list gives
// it, the English text built in here is used, so a damaged language file never feeds printf a wrong
// argument.

#include <string>

#include "project/geometry_ranges.h"
#include "project/standard_vector.h"

namespace kirvos {

class KieliSanasto;

// Text n of user-interface group `group` printf-formatted with the arguments; fallback (the English
// text, with the conversions the key list gives) when the language file lacks the text or its
// conversions differ.
std::string FormatUiText(const KieliSanasto& texts, int group, int n, const char* fallback, ...);

// Name of support k as every window shows it: its letter (A to Z without W), or its number from 1
// beyond the 25 letters.
std::string SupportName(int k);

// The geometry issue, naming the span or support, the value and what is allowed.
std::string GeometryIssueMessage(const KieliSanasto& texts, const GeometryIssue& issue);

// Factor i (0-based, file order) of the factor block holds value, outside its range; the message
// numbers it from 1, as the lines of the project file's factor group.
std::string FactorRangeMessage(const KieliSanasto& texts, int factor, double value);

// Why NormiVektori::SelectStandard(standard, annex) refused the factors standards.dat gives: the
// standard and annex by name, then the factor out of range.
std::string StandardRefusalMessage(const KieliSanasto& texts, const NormiVektori& standards, int standard, int annex,
                                   const NormiVektori::RefusedFactor& refused);

// The fastener selected for a place type (LiitosTulosVektori: 1 support, 2 joint, 3 side lap) is
// index, which the catalogue of count fasteners does not hold; the fastener window's advice follows.
std::string FastenerIndexMessage(const KieliSanasto& texts, int placeType, int index, int count);

// The selected profile gives no end-support resistance (group 53) for a thickness line under the
// standard that takes end supports from the profile alone.
std::string EndSupportValueMessage(const KieliSanasto& texts, const std::string& profile, double thickness);

// More loaded spans than the load case numbering holds.
std::string TooManySpansMessage(const KieliSanasto& texts, int spans, int most);

}  // namespace kirvos
