// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comma-separated text for spreadsheets (RFC 4180): fields joined by ",", a field holding a comma,
// a quote or a line break quoted with its quotes doubled, lines ended by CR LF. UTF-8 throughout;
// numbers are formatted by the caller ("." as the decimal separator, no thousands separator).

#include <string>
#include <vector>

namespace kirvos {

// The field as written: quoted only when it must be.
std::string CsvField(const std::string& text);
// Appends one line of fields to out.
void CsvLine(std::string& out, const std::vector<std::string>& fields);

}  // namespace kirvos
