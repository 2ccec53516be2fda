// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/csv_text.h"

namespace kirvos {

std::string CsvField(const std::string& text) {
    // Fields without a comma, quote, CR or LF are returned unchanged. Example: a"b is written
    // "a""b".
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void CsvLine(std::string& out, const std::vector<std::string>& fields) {
    // Each field after the first is preceded by a comma.
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i > 0 ? "," : "") + CsvField(fields[i]);
    out += "\r\n";
}

}  // namespace kirvos
