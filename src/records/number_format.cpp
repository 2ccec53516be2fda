// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/number_format.h"

#include <charconv>

namespace kirvos {

void AppendReal(std::string& out, double value, int decimals) {
    // 340 digits before the point cover the largest double; 400 decimals is far past any use.
    char buffer[800];
    std::to_chars_result result;
    if (decimals >= 0) {
        // Capping the decimals keeps even the largest double, written in full, inside the
        // 800-character buffer.
        if (decimals > 400) decimals = 400;
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    } else {
        // Scientific notation with 6 digits after the point matches "%E" once the letters are
        // uppercased: 1234.5 becomes "1.234500e+03" and then "1.234500E+03".
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
        for (char* c = buffer; c != result.ptr; ++c) {
            if (*c == 'e') *c = 'E';
            else if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');  // INF, NAN as %E
        }
    }
    // to_chars writes no terminating null, so the text is appended up to result.ptr.
    out.append(buffer, result.ptr);
}

void AppendInt(std::string& out, long long value) {
    // The longest long long takes 20 characters with its sign, which fits in 24.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string FormatReal(double value, int decimals) {
    std::string out;
    AppendReal(out, value, decimals);
    return out;
}

std::string FormatInt(long long value) {
    std::string out;
    AppendInt(out, value);
    return out;
}

}  // namespace kirvos
