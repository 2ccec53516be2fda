// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/plausibility_text.h"

#include "project/project_model.h"
#include "report/report_format.h"
#include "report/report_options.h"
#include "report/section_writer.h"

namespace kirvos {

namespace {

// This is the text group of the plausibility warnings.
constexpr int kTexts = 652;

}  // namespace

std::string PlausibilityText(const KAIKKI_data& model, int source, const PlausibilityWarning& warning) {
    auto text = [&](int n) { return SectionText(model.Texts, source, kTexts, n); };
    using Kind = PlausibilityWarning::Kind;
    switch (warning.What) {
    case Kind::LongSheetPart:
        // Value and Limit are divided by 1000 to show in metres, e.g. 62000 gives 62.
        return FormatText(text(2), {static_cast<long long>(warning.Index), warning.Value / 1000.0, warning.Limit / 1000.0});
    // Index 0 picks text 3, and any other index picks text 4.
    case Kind::LongCantilever: return FormatText(text(warning.Index == 0 ? 3 : 4), {warning.Value, warning.Limit});
    case Kind::HighSurfaceLoad: {
        // An Index below 4 picks text 7 + Index. From 4 on, text 11 names the support by its
        // letter.
        const std::string what = warning.Index < 4 ? text(7 + warning.Index)
                                                   : FormatText(text(11), {SupportLetter(warning.Support)});
        return FormatText(text(5), {what, warning.Value, warning.Limit});
    }
    case Kind::HighUtilisation: return FormatText(text(6), {warning.Value, warning.Limit});
    }
    // Reached only for a Kind value outside the cases above, which gives an empty string.
    return {};
}

}  // namespace kirvos
