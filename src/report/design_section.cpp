// SPDX-License-Identifier: GPL-3.0-or-later
// Sheet design results of the report: per sheet part (layout 0) or per span and support (layout 1),
// every check with its governing value and utilisation, then the diaphragm checks. The fields and
// check kinds of the design results are MitoitusTulosVektori's: support checks lie at x of a
// support, span checks and the two diaphragm shear checks carry their span, the two diaphragm
// deflection checks are of the whole sheeting.
#include <algorithm>

#include "design/sheet_properties.h"
#include "project/project_model.h"
#include "report/report_sections.h"
#include "report/section_writer.h"
#include "report/utf8_codepoints.h"

namespace kirvos {

namespace {

using Check = MitoitusTulosVektori;

// Text groups of the result lines: support checks 163 to 167 (kinds 1 to 5; the moment-shear
// interaction of standard 1 168), span checks 170 to 172 (kinds 11 to 13), diaphragm checks 173 to
// 176 (kinds 21 to 24).
constexpr int kSupportTextBase = 162;
constexpr int kSpanTextBase = 159;
constexpr int kDiaphragmTextBase = 152;

constexpr double kToKnm = 1e-6;  // N*mm to kNm
constexpr double kToKn = 1e-3;   // N to kN

class DesignWriter {
public:
    DesignWriter(const KAIKKI_data& p, RichTextTarget& target, const ReportOptions& options)
        : p_(p), o_(options), w_(target, p.Texts, options.TextSource, {50, 175, 275, 375, 475, 500, 550}) {}

    void Write();

private:
    void ResultLine(std::string text, double utilisation) {
        w_.ResultLine(std::move(text), utilisation, o_.ColourMode);
    }
    int SupportGroup(int kind) const {
        if (kind == Check::kMomentShear) return p_.StandardIndex == 1 ? 168 : 167;
        return kSupportTextBase + kind;
    }
    void SupportLine(int record, int supportIndex);
    // The moment-shear interaction of the second standard applies only from half the shear
    // resistance on: below it the record's sum of ratios is no utilisation.
    bool InteractionNotApplicable(int record) const {
        const MitoitusTulosVektori& r = p_.DesignResults;
        return p_.StandardIndex == 1 && r.Int(record, Check::kKind) == Check::kMomentShear &&
               r.Real(record, Check::kUtilisation) <= 0.0 && r.Real(record, Check::kShearRatio) > 0.0 &&
               r.Real(record, Check::kShearRatio) < 0.5;
    }
    void SpanLine(int record, bool layout0Diaphragm);
    std::string SpanLabel(int spanIndex, bool alwaysNumbered) const;
    // Record of the kind with the largest utilisation among those accepted by the filter (only
    // utilisations above 0 when positiveOnly); the first wins on equal values; -1 when none.
    template <class Filter>
    int Largest(int kind, bool positiveOnly, Filter accept) const;
    void WriteHead();
    void WritePerPart();
    void WritePerSpan();
    void WriteDiaphragmChecks();

    const KAIKKI_data& p_;
    const ReportOptions& o_;
    SectionWriter w_;
};

void DesignWriter::SupportLine(int record, int supportIndex) {
    const MitoitusTulosVektori& r = p_.DesignResults;
    const int kind = r.Int(record, Check::kKind);
    const int g = SupportGroup(kind);
    const double value = r.Real(record, Check::kValue);
    const double utilisation = r.Real(record, Check::kUtilisation);
    std::string line = FormatText("%s %.1s", {w_.T(g, 1), SupportLetter(supportIndex)});
    switch (kind) {
    // Moments and forces are per metre of sheet width.
    case Check::kSupportMoment: line += FormatText("\t%s = %.2f kNm/m", {w_.T(g, 2), value * kToKnm}); break;
    case Check::kSupportShear:
    case Check::kSupportReaction: line += FormatText("\t%s = %.2f kN/m", {w_.T(g, 2), value * kToKn}); break;
    default: line += FormatText("\t%s = %.2f", {w_.T(g, 2), value});
    }
    if (InteractionNotApplicable(record))
        line += FormatText("\t%s", {w_.T(g, 6)});
    else
        line += FormatText("\t%s = %.1f %%", {w_.T(g, 3), utilisation});
    line += FormatText("\t%s", {w_.T(g, 4)});
    if (o_.Layout == 1) line += FormatText(" (%s %d)", {w_.T(g, 5), r.Int(record, Check::kPart)});
    ResultLine(line, utilisation);
}

std::string DesignWriter::SpanLabel(int spanIndex, bool alwaysNumbered) const {
    const bool cantilever = spanIndex == 0 || spanIndex == p_.Spans.Count() - 1;
    if (cantilever && !alwaysNumbered) return w_.T(169, 2);
    return FormatText("%s %d", {w_.T(169, 1), spanIndex});
}

void DesignWriter::SpanLine(int record, bool layout0Diaphragm) {
    const MitoitusTulosVektori& r = p_.DesignResults;
    const int kind = r.Int(record, Check::kKind);
    const int g = kind <= Check::kLastSpanKind ? kSpanTextBase + kind : kDiaphragmTextBase + kind;
    const double value = r.Real(record, Check::kValue);
    const double utilisation = r.Real(record, Check::kUtilisation);
    const std::string label =
        SpanLabel(r.Int(record, Check::kSpan), layout0Diaphragm && kind >= Check::kDiaphragmShearEnds);
    std::string line;
    switch (kind) {
    case Check::kDeflection: line = FormatText("%s\t%s = %.1f mm", {label, w_.T(g, 1), value}); break;
    case Check::kSpanMoment: line = FormatText("%s\t%s = %.1f kNm/m", {label, w_.T(g, 1), value * kToKnm}); break;
    case Check::kSpanShear: line = FormatText("%s\t%s = %.1f kN/m", {label, w_.T(g, 1), value * kToKn}); break;
    default: line = FormatText("%s\t%s = %.2f", {label, w_.T(g, 1), value});
    }
    line += FormatText("\t%s = %.1f %%\t%s", {w_.T(g, 2), utilisation, w_.T(g, 3)});
    if (o_.Layout == 1) line += FormatText(" (%s %d)", {w_.T(g, 4), r.Int(record, Check::kPart)});
    ResultLine(line, utilisation);
}

template <class Filter>
int DesignWriter::Largest(int kind, bool positiveOnly, Filter accept) const {
    const MitoitusTulosVektori& r = p_.DesignResults;
    int best = -1;
    for (int i = 0; i < r.Count(); ++i) {
        if (r.Int(i, Check::kKind) != kind || !accept(i)) continue;
        const double u = r.Real(i, Check::kUtilisation);
        if (positiveOnly && u <= 0.0) continue;
        if (best < 0 || u > r.Real(best, Check::kUtilisation)) best = i;
    }
    return best;
}

void DesignWriter::WriteHead() {
    const PiirtoOsatVektori& parts = p_.SheetParts;
    double highest = 0.0;
    for (int i = 0; i < parts.Count(); ++i) highest = std::max(highest, parts.Real(i, PiirtoOsatVektori::kOverallUse));

    // The profile's name in the chosen language when its data file lists that many names.
    const std::string profileName = p_.Profiles.DisplayName(p_.Profiles.SelectedProfile, o_.LanguageNumber);

    RichTextTarget& t = w_.Target();
    if (o_.ColourMode == 1) t.SetColour(TextColour::Navy);
    w_.Heading(w_.T(161, 1), 1);
    w_.Blank();
    // The highest figure in red when a sheet part fails, as every result line above 100 %.
    if (o_.ColourMode == 1 && highest > 100.0) t.SetColour(TextColour::Red);
    w_.Bold(FormatText("%s = %.1f %%", {w_.T(161, 2), highest}));
    if (o_.ColourMode == 1) t.SetColour(TextColour::Navy);
    w_.Blank();
    w_.Line(FormatText("%s %s", {w_.T(161, 3), profileName}));
    w_.Blank();
    t.SetColour(TextColour::Black);
}

void DesignWriter::WritePerPart() {
    const PiirtoOsatVektori& parts = p_.SheetParts;
    const MitoitusTulosVektori& r = p_.DesignResults;
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        const int n = parts.Int(i, PiirtoOsatVektori::kNumber);
        const char* label = parts.Text(i, PiirtoOsatVektori::kLabel);
        const std::string labelText = label ? label : "";
        std::string head = FormatText("%s %d: %s = ", {w_.T(161, 4), n, w_.T(161, 5)});
        head += DecodeUtf8(labelText).size() < 2 ? w_.T(161, 6) : WithDecimalMark(labelText);
        const int layers = parts.Int(i, PiirtoOsatVektori::kLayers);
        if (layers < 0)
            head += w_.T(161, 7);
        else if (layers == 0)
            head += w_.T(161, 8);
        else if (layers == 1)
            head += w_.T(161, 9);
        else
            head += FormatText("%s %d %s", {w_.T(161, 10), layers, w_.T(161, 11)});
        head += FormatText(", L=%.0f mm",
                           {parts.Real(i, PiirtoOsatVektori::kEnd) - parts.Real(i, PiirtoOsatVektori::kStart)});
        w_.Coloured(head, o_.ColourMode == 1 ? TextColour::Navy : TextColour::Black);

        for (int k = 0; k < r.Count(); ++k) {
            if (r.Int(k, Check::kPart) != n) continue;
            const int kind = r.Int(k, Check::kKind);
            if (kind >= Check::kSupportMoment && kind <= Check::kMomentShear) {
                const int support = p_.Spans.SupportIndexAt(r.Real(k, Check::kX));
                if (support == 0) continue;
                if (kind == Check::kSupportMoment) w_.Line(w_.T(162, 1));
                SupportLine(k, support - 1);
            } else if ((kind >= Check::kDeflection && kind <= Check::kSpanShear) ||
                       kind == Check::kDiaphragmShearEnds || kind == Check::kDiaphragmShearBuckling) {
                if (kind == Check::kDeflection) w_.Line(w_.T(162, 1));
                SpanLine(k, true);
            }
        }
        w_.Line(w_.T(162, 1));
        w_.Blank();
    }
}

void DesignWriter::WritePerSpan() {
    const JanneVektori& spans = p_.Spans;
    const MitoitusTulosVektori& r = p_.DesignResults;
    static constexpr int kSpanKinds[] = {Check::kDeflection, Check::kSpanMoment, Check::kSpanShear,
                                         Check::kDiaphragmShearEnds, Check::kDiaphragmShearBuckling};
    for (int h = 0; h < spans.Count(); ++h) {
        if (spans.Real(h, 0) > 0.0) {
            w_.Line(w_.T(162, 1));
            for (int kind : kSpanKinds) {
                const int best = Largest(kind, true, [&](int i) { return r.Int(i, Check::kSpan) == h; });
                if (best >= 0) SpanLine(best, false);
            }
        }
        if (h == spans.Count() - 1) continue;
        // The support at the end of span record h is support h (letter), SupportIndexAt gives h + 1.
        w_.Line(w_.T(162, 1));
        for (int kind = Check::kSupportMoment; kind <= Check::kMomentShear; ++kind) {
            const int best =
                Largest(kind, false, [&](int i) { return spans.SupportIndexAt(r.Real(i, Check::kX)) == h + 1; });
            if (best >= 0) SupportLine(best, h);
        }
    }
    w_.Line(w_.T(162, 1));
}

void DesignWriter::WriteDiaphragmChecks() {
    const DOFlukuparivektori& d = p_.DiaphragmParameters;
    if (p_.DiaphragmOn != 1 || (d.Value(21) == 0.0 && d.Value(22) == 0.0)) return;
    const MitoitusTulosVektori& r = p_.DesignResults;
    w_.Heading(w_.T(162, 2), 2);
    for (int kind : {Check::kDiaphragmDeflectionW1, Check::kDiaphragmDeflectionW2}) {
        const int best = Largest(kind, false, [](int) { return true; });
        if (best < 0) continue;
        const int g = kDiaphragmTextBase + kind;
        const double utilisation = r.Real(best, Check::kUtilisation);
        ResultLine(FormatText("%s = %.2f mm", {w_.T(g, 1), r.Real(best, Check::kValue)}) +
                       FormatText("\t%s = %.1f %%", {w_.T(g, 2), utilisation}) +
                       FormatText("\t(%s = %.2f mm)", {w_.T(g, 3), r.Real(best, Check::kSecond)}),
                   utilisation);
    }
}

void DesignWriter::Write() {
    if (p_.ResultsValid != 1 || p_.DesignResults.Count() == 0) return;
    WriteHead();
    if (o_.Layout == 1)
        WritePerSpan();
    else
        WritePerPart();
    WriteDiaphragmChecks();
}

}  // namespace

void WriteDesign(const KAIKKI_data* project, RichTextTarget* target, const ReportOptions& options) {
    if (!project || !target) return;
    DesignWriter(*project, *target, options).Write();
}

}  // namespace kirvos
