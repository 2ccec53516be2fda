// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace kirvos {

// One value handed to FormatText: a text, an integer or a real.
using FormatArg = std::variant<std::string_view, long long, double>;

// The decimal mark of the reals FormatText writes: "." unless a DecimalMarkScope of this thread
// sets another while a text is written in a language that writes another (the report in Finnish
// writes "0,97"). Never the user's locale: one report reads alike on every machine.
char DecimalMark();
class DecimalMarkScope {
public:
    explicit DecimalMarkScope(char mark);
    ~DecimalMarkScope();
    DecimalMarkScope(const DecimalMarkScope&) = delete;
    DecimalMarkScope& operator=(const DecimalMarkScope&) = delete;

private:
    char previous_;
};

// printf-style formatting of the report's format strings with DecimalMark() as the decimal
// separator whatever the locale, and no separator between thousands. Understands %s, %.Ns, %d, %f with a precision (%.2f, %.0f) and %%; a conversion whose
// argument is missing or of another kind prints what the argument holds, never reads past the list.
//   FormatText("%s = %.1f %%", {"Utilisation", 87.25}) -> "Utilisation = 87.3 %"
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace kirvos
