// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/load_span_page.h"

#include <cmath>
#include <vector>

#include "project/design_result_vector.h"
#include "records/language_dictionary.h"
#include "records/number_format.h"
#include "report/csv_text.h"
#include "report/rich_text_writers.h"

namespace kirvos {

namespace {

// Every label of the load–span page comes from this one text group, in either text file.
constexpr int kTextGroup = 241;

// Numbers of the texts of group 241.
enum PageText {
    kTitle = 1,
    kProfile = 2,
    kStandard = 3,
    kAnnex = 4,
    kTabulatedLoad = 5,
    kImposedLoad = 6,
    kSnowLoad = 7,
    kSelfWeightAdded = 8,
    kSupportWidth = 9,
    kCantilever = 10,
    kUltimate = 11,
    kService = 12,
    kPermanent = 13,
    kTabulated = 14,
    kFavourable = 15,
    kSheetResistances = 16,
    kSupportResistance = 17,
    kStiffnessDivided = 18,
    kSpanPatterns = 19,
    kSpanCount = 20,
    kThickness = 21,
    kSelfWeight = 22,
    kSpan = 23,
    kStrength = 24,
    kDeflection = 25,
    kNoCapacityNote = 26,
    kBoldNote = 27,
    kUnitsNote = 28,
    kGoverningCheck = 29,
    kNoDataNote = 30,
    kFirstCheckName = 31,  // kinds 1..5, 12, 13 in this order, then "none"
};

// Strength check kinds in the order of their names (texts 31...37).
using Check = MitoitusTulosVektori;
// kCheckKinds, kCheckCodes and the texts from kFirstCheckName on are read by the same index. All
// three must keep seven entries in the same order, or a code gets another check's name in the
// legend.
constexpr int kCheckKinds[] = {Check::kSupportMoment, Check::kSupportShear, Check::kSupportReaction,
                               Check::kMomentReaction, Check::kMomentShear, Check::kSpanMoment,
                               Check::kSpanShear};
constexpr const char* kCheckCodes[] = {"Ms", "Vs", "R", "MR", "MV", "M", "V"};

// Any file value other than kUiTexts reads the report texts. The dictionary is held by reference
// and must outlive the Labels.
class Labels {
public:
    Labels(const KieliSanasto& texts, unsigned file) : texts_(texts), file_(file) {}
    std::string operator()(int n) const {
        return file_ == kUiTexts ? texts_.Text(kTextGroup, n) : texts_.ReportText(kTextGroup, n);
    }

private:
    const KieliSanasto& texts_;
    unsigned file_;
};

// A load of the search grid (a whole number of kLoadStep) rounded down to 0.01.
std::string Hundredths(double load) {
    // Converts the load to a whole count of grid steps, then to hundredths by integer division.
    // The division truncates, so a non-negative load is rounded down. The last digit therefore
    // comes from integer arithmetic rather than from how FormatReal rounds a binary fraction. This
    // relies on 1 / kLoadStep rounding to a whole number of steps per unit.
    const long long steps = std::llround(load / kLoadStep);
    const long long hundredths = steps * 100 / std::llround(1.0 / kLoadStep);
    return FormatReal(static_cast<double>(hundredths) / 100.0, 2);
}

// Millimetres to metres with two decimals: 2500 gives "2.50".
std::string Metres(double mm) { return FormatReal(mm / 1000.0, 2); }

std::string DivisorLabel(const Labels& label, double n) {
    return label(kDeflection) + " L/" + FormatReal(n, n == std::floor(n) ? 0 : 1);
}

// Deflection governs: a found deflection load below the strength load (or the strength has none).
bool DeflectionGoverns(const LoadLimit& deflection, const LoadLimit& strength) {
    // Cases in order. No deflection load found: false. Strength has no limit: false. Strength has
    // no data or an unknown status: true. Otherwise both loads are compared, and a strength "above
    // range" uses whatever load it carries.
    if (deflection.status != kLimitFound) return false;
    if (strength.status == kLimitNone) return false;
    if (strength.status != kLimitFound && strength.status != kLimitAboveRange) return true;
    return deflection.load < strength.load;
}

// One line of the basis: label and value, both plain text.
struct BasisLine {
    std::string label;
    std::string value;
};

// Builds the same basis lines for the HTML page and the CSV. The annex line appears only when it
// is named, the cantilever line only above 0 mm, and the span-pattern line only for multi-span
// cases.
std::vector<BasisLine> Basis(const LoadSpanTable& table, const Labels& label) {
    const LoadSpanBasis& b = table.basis;
    const LoadSpanRequest& r = table.request;
    std::vector<BasisLine> lines;
    lines.push_back({label(kProfile), b.profileName});
    lines.push_back({label(kStandard), b.standardName});
    if (!b.annexName.empty()) lines.push_back({label(kAnnex), b.annexName});
    lines.push_back({label(kTabulatedLoad), label(r.load == TableLoad::Snow ? kSnowLoad : kImposedLoad) + ", kN/m²; " +
                                                label(kSelfWeightAdded)});
    lines.push_back({label(kSupportWidth), FormatReal(r.supportWidth, 0) + " mm"});
    if (r.cantilever > 0.0) lines.push_back({label(kCantilever), FormatReal(r.cantilever, 0) + " mm"});
    lines.push_back({label(kUltimate), label(kPermanent) + " γG = " + FormatReal(b.permanentFactor, 2) + " (" +
                                           label(kFavourable) + " " + FormatReal(b.permanentFavourable, 2) + "), " +
                                           label(kTabulated) + " γQ = " + FormatReal(b.variableFactor, 2) + "; γM = " +
                                           FormatReal(b.materialFactor, 2) + " " + label(kSheetResistances) + ", " +
                                           FormatReal(b.supportMaterialFactor, 2) + " " + label(kSupportResistance)});
    lines.push_back({label(kService), label(kPermanent) + " " + FormatReal(b.servicePermanentFactor, 2) + ", " +
                                          label(kTabulated) + " " + FormatReal(b.serviceVariableFactor, 2) + "; " +
                                          label(kStiffnessDivided) + " " + FormatReal(b.stiffnessFactor, 2)});
    bool multiSpan = false;
    // True when any system has more than one span, or when there is a cantilever and at least one
    // system. With an empty system list the line is left out even with a cantilever.
    for (int system : r.systems) multiSpan = multiSpan || system > 1 || r.cantilever > 0.0;
    if (multiSpan) lines.push_back({label(kSpanPatterns), FormatReal(b.alternateReduction, 0) + " %"});
    return lines;
}

}  // namespace

// Gives one string per status, shared by the HTML, CSV and text forms. The text form right-aligns
// these in 8-character columns.
std::string LoadLimitText(const LoadLimit& limit) {
    switch (limit.status) {
    case kLimitFound: return Hundredths(limit.load);
    case kLimitNone: return "-";
    case kLimitAboveRange: return ">" + FormatReal(kLoadSearchLimit, 2);
    case kLimitNoData: return "n/a";
    default: return "?";
    }
}

// Linear search over the seven kinds. An unknown kind gives an empty string, so its superscript is
// empty.
const char* StrengthCheckCode(int kind) {
    for (std::size_t i = 0; i < std::size(kCheckKinds); ++i) {
        if (kCheckKinds[i] == kind) return kCheckCodes[i];
    }
    return "";
}

// Builds a standalone page with its own style rather than kHtmlStyle, with one table per span
// system. Cell(s, t, j) and the thickness names and self-weights are indexed by request position,
// so they must cover every system, thickness, span and divisor of the request.
std::string LoadSpanTableHtml(const LoadSpanTable& table, const KieliSanasto& texts, unsigned file) {
    const Labels label(texts, file);
    const LoadSpanRequest& r = table.request;
    const LoadSpanBasis& b = table.basis;
    const std::string title = label(kTitle) + ": " + b.profileName;
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscaped(title) +
                      "</title>\n<style>\n"
                      "body { font-family: Arial, Helvetica, sans-serif; font-size: 8pt; }\n"
                      "h2 { font-size: 12pt; margin-bottom: 4pt; }\n"
                      "h3 { font-size: 9pt; margin-top: 8pt; margin-bottom: 3pt; }\n"
                      "p.b { margin: 0; }\n"
                      "table.t { border-collapse: collapse; }\n"
                      "table.t td, table.t th { border: 1px solid #808080; padding: 1px 4px; white-space: nowrap; }\n"
                      "table.t td.v { text-align: right; }\n"
                      "table.t th { background-color: #e8e8f0; font-weight: bold; }\n"
                      "sup { font-size: 6pt; color: #404040; }\n"
                      "</style>\n</head>\n<body>\n<h2>" +
                      HtmlEscaped(title) + "</h2>\n";
    for (const BasisLine& line : Basis(table, label)) {
        out += "<p class=\"b\"><b>" + HtmlEscaped(line.label) + ":</b> " + HtmlEscaped(line.value) + "</p>\n";
    }

    // Each thickness takes one strength row plus one row per deflection divisor. With two divisors
    // that is three rows, and the thickness and self-weight cells span all of them.
    const std::size_t rowsPerThickness = 1 + r.deflectionDivisors.size();
    const std::string rowSpan = "rowspan=\"" + FormatInt(static_cast<long long>(rowsPerThickness)) + "\"";
    for (std::size_t s = 0; s < r.systems.size(); ++s) {
        out += "<h3>" + HtmlEscaped(label(kSpanCount)) + ": " + FormatInt(r.systems[s]) + "</h3>\n";
        // The header rows in <thead> repeat on every printed page the table runs onto.
        out += "<table class=\"t\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead><tr><th rowspan=\"2\">" +
               HtmlEscaped(label(kThickness)) + "</th><th rowspan=\"2\">" + HtmlEscaped(label(kSelfWeight)) +
               "<br>kN/m²</th><th rowspan=\"2\"></th><th colspan=\"" +
               FormatInt(static_cast<long long>(r.spans.size())) + "\">" + HtmlEscaped(label(kSpan)) +
               ", m</th></tr>\n<tr>";
        for (double span : r.spans) out += "<th>" + Metres(span) + "</th>";
        out += "</tr></thead>\n";
        for (std::size_t t = 0; t < r.thicknesses.size(); ++t) {
            out += "<tr><td " + rowSpan + ">" + HtmlEscaped(b.thicknessNames[t]) + "</td><td class=\"v\" " + rowSpan +
                   ">" + FormatReal(b.selfWeight[t], 2) + "</td><td>" + HtmlEscaped(label(kStrength)) + "</td>";
            for (std::size_t j = 0; j < r.spans.size(); ++j) {
                const LoadLimit& strength = table.Cell(s, t, j).strength;
                out += "<td class=\"v\">" + HtmlEscaped(LoadLimitText(strength));
                // Only a found strength load names its governing check.
                if (strength.status == kLimitFound)
                    out += std::string("<sup>") + StrengthCheckCode(strength.check) + "</sup>";
                out += "</td>";
            }
            out += "</tr>\n";
            for (std::size_t d = 0; d < r.deflectionDivisors.size(); ++d) {
                out += "<tr><td>" + HtmlEscaped(DivisorLabel(label, r.deflectionDivisors[d])) + "</td>";
                for (std::size_t j = 0; j < r.spans.size(); ++j) {
                    const LoadSpanCell& cell = table.Cell(s, t, j);
                    const std::string value = HtmlEscaped(LoadLimitText(cell.deflection[d]));
                    // Bold marks a deflection limit that governs over strength, as kBoldNote
                    // explains to the reader.
                    out += "<td class=\"v\">" +
                           (DeflectionGoverns(cell.deflection[d], cell.strength) ? "<b>" + value + "</b>" : value) +
                           "</td>";
                }
                out += "</tr>\n";
            }
        }
        out += "</table>\n";
    }

    // The legend lists all seven check codes with their names, whether or not the table uses them.
    out += "<p>" + HtmlEscaped(label(kUnitsNote)) + "<br>\n" + HtmlEscaped(label(kBoldNote)) + "<br>\n" +
           HtmlEscaped(label(kNoCapacityNote)) + "<br>\n" + HtmlEscaped(label(kNoDataNote)) + "<br>\n" +
           HtmlEscaped(label(kGoverningCheck)) + ":";
    for (std::size_t i = 0; i < std::size(kCheckKinds); ++i) {
        out += std::string(i == 0 ? " " : ", ") + kCheckCodes[i] + " " +
               HtmlEscaped(label(kFirstCheckName + static_cast<int>(i)));
    }
    out += ".</p>\n</body>\n</html>\n";
    return out;
}

// Uses a single header row for all systems. Every data row repeats the system, thickness and
// self-weight, so no row depends on the one above. The check codes and bold marks are not written.
std::string LoadSpanTableCsv(const LoadSpanTable& table, const KieliSanasto& texts, unsigned file) {
    const Labels label(texts, file);
    const LoadSpanRequest& r = table.request;
    const LoadSpanBasis& b = table.basis;
    std::string out;
    CsvLine(out, {label(kTitle)});
    for (const BasisLine& line : Basis(table, label)) CsvLine(out, {line.label, line.value});
    // An empty record separates the basis from the table.
    out += "\r\n";

    std::vector<std::string> header = {label(kSpanCount), label(kThickness), label(kSelfWeight) + ", kN/m²", ""};
    for (double span : r.spans) header.push_back(label(kSpan) + " = " + Metres(span) + " m");
    CsvLine(out, header);
    for (std::size_t s = 0; s < r.systems.size(); ++s) {
        for (std::size_t t = 0; t < r.thicknesses.size(); ++t) {
            const std::vector<std::string> lead = {FormatInt(r.systems[s]), b.thicknessNames[t],
                                                   FormatReal(b.selfWeight[t], 2)};
            std::vector<std::string> fields = lead;
            fields.push_back(label(kStrength));
            for (std::size_t j = 0; j < r.spans.size(); ++j)
                fields.push_back(LoadLimitText(table.Cell(s, t, j).strength));
            CsvLine(out, fields);
            for (std::size_t d = 0; d < r.deflectionDivisors.size(); ++d) {
                // Starts each divisor row again from the lead columns, dropping the previous row's
                // values.
                fields = lead;
                fields.push_back(DivisorLabel(label, r.deflectionDivisors[d]));
                for (std::size_t j = 0; j < r.spans.size(); ++j) {
                    fields.push_back(LoadLimitText(table.Cell(s, t, j).deflection[d]));
                }
                CsvLine(out, fields);
            }
        }
    }
    return out;
}

// Writes fixed-width columns: 10 characters for thickness, 18 for the row label and 8,
// right-aligned, for each span. The basis lines, check codes and governing marks are left out.
std::string LoadSpanTableText(const LoadSpanTable& table, const KieliSanasto& texts, unsigned file) {
    const Labels label(texts, file);
    const LoadSpanRequest& r = table.request;
    auto padded = [](std::string text, std::size_t width, bool right) {
        // Width in characters, counting each UTF-8 sequence once.
        std::size_t shown = 0;
        // Counts every byte that is not a UTF-8 continuation byte, so "m²" counts as 2. A text
        // longer than the width is not cut, and the columns after it shift.
        for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
        const std::string fill(shown < width ? width - shown : 0, ' ');
        return right ? fill + text : text + fill;
    };
    std::string out = label(kTitle) + ": " + table.basis.profileName + "\n";
    for (std::size_t s = 0; s < r.systems.size(); ++s) {
        out += "\n" + label(kSpanCount) + ": " + FormatInt(r.systems[s]) + "\n" + padded(label(kThickness), 10, false) +
               padded(label(kSpan) + ", m", 18, false);
        for (double span : r.spans) out += padded(Metres(span), 8, true);
        out += "\n";
        for (std::size_t t = 0; t < r.thicknesses.size(); ++t) {
            out += padded(table.basis.thicknessNames[t], 10, false) + padded(label(kStrength), 18, false);
            for (std::size_t j = 0; j < r.spans.size(); ++j) {
                out += padded(LoadLimitText(table.Cell(s, t, j).strength), 8, true);
            }
            out += "\n";
            for (std::size_t d = 0; d < r.deflectionDivisors.size(); ++d) {
                // Deflection rows leave the thickness column blank under the strength row.
                out += padded("", 10, false) + padded(DivisorLabel(label, r.deflectionDivisors[d]), 18, false);
                for (std::size_t j = 0; j < r.spans.size(); ++j) {
                    out += padded(LoadLimitText(table.Cell(s, t, j).deflection[d]), 8, true);
                }
                out += "\n";
            }
        }
    }
    return out;
}

}  // namespace kirvos
