// SPDX-License-Identifier: GPL-3.0-or-later
// Fastener results of the report: the fasteners to the supporting structure, in joints and in side
// laps, each block with the chosen fastener and one line per fastening place.
//
// The fields, place types and failure modes (governing checks) of the connection results are
// LiitosTulosVektori's.
#include <algorithm>
#include <cmath>

#include "design/en_connection_checks.h"
#include "design/lap_fasteners.h"
#include "project/project_model.h"
#include "report/check_names.h"
#include "report/report_sections.h"
#include "report/section_writer.h"

namespace kirvos {

namespace {

using Connection = LiitosTulosVektori;

// Per block: the place type it reports; the text group of its result lines (units and labels; the
// failure modes are named by ConnectionCheckText); the text group of its heading lines (message,
// title, fastener labels) with its four fastener-type texts from firstTypeText on.
struct Block {
    int type;
    int modeGroup;
    int typeGroup;
    int firstTypeText;
};
constexpr Block kSupportBlock{Connection::kSupportPlace, 183, 181, 8};
constexpr Block kJointBlock{Connection::kJointPlace, 184, 184, 4};
constexpr Block kLapBlock{Connection::kSeamPlace, 186, 185, 4};

class FastenerWriter {
public:
    FastenerWriter(const KAIKKI_data& p, RichTextTarget& target, const ReportOptions& options)
        : p_(p), o_(options), w_(target, p.Texts, options.TextSource, {100, 200, 300, 400, 450, 500, 550}) {}

    void Write();

private:
    bool Present(int type) const;
    // Whether the selected catalogue fastener serves the block: use class 1 to the supporting
    // structure, 2 or 4 in joints, 3 or 4 in side laps.
    bool Suitable(const Block& b, int fastener) const;
    // Failure-mode text appended as "\t%s"; an unknown mode has no text and prints nothing.
    std::string ModeText(const Block& b, int mode) const;
    // Text of the fastener's kind (catalogue integer 1: 1, 2 or 3, 4, 5 are the 1st to 4th text).
    std::string TypeText(const Block& b, int fastener) const;
    void ResultLine(std::string text, double utilisation) {
        w_.ResultLine(std::move(text), utilisation, o_.ColourMode);
    }
    // The block's opening: nothing when it has no results, only the message unsuitableText when the
    // selected fastener does not serve it, else the title and a blank. True when the block goes on.
    bool OpenBlock(const Block& b, int fastener, int unsuitableText, int titleText);
    void FastenerLines(const Block& b, int fastener, int typeLabel, int nameLabel, int textLabel);
    // One fastening place of a support or joint: place, number of fasteners and utilisation, with
    // the unit and label texts unitText, unitText + 1 (unitText + 2, + 3 for failure mode 3).
    void PlaceLine(const Block& b, std::string place, int record, int unitText);
    // Under the EN standard: the rule and table the resistances come from, with gammaM2.
    void RuleLine(int fastener);
    // Under the EN standard, below a place's line: its design resistances per fastener (kN) and,
    // outside the rule's validity range, why.
    void ResistanceLines(int record);
    void WriteSupportBlock();
    void WriteJointBlock();
    void WriteLapBlock();

    const KAIKKI_data& p_;
    const ReportOptions& o_;
    SectionWriter w_;
};

bool FastenerWriter::Present(int type) const {
    const LiitosTulosVektori& r = p_.ConnectionResults;
    for (int i = 0; i < r.Count(); ++i)
        if (r.Int(i, Connection::kType) == type) return true;
    return false;
}

bool FastenerWriter::Suitable(const Block& b, int fastener) const {
    const int use = p_.Fasteners.Int(fastener, 0);
    if (b.type == 1) return use == 1;
    return use == b.type || use == 4;
}

std::string FastenerWriter::ModeText(const Block& b, int mode) const {
    const std::string text = ConnectionCheckText(p_, o_.TextSource, b.type, mode);
    return text.empty() ? std::string() : "\t" + text;
}

std::string FastenerWriter::TypeText(const Block& b, int fastener) const {
    int offset = -1;
    switch (p_.Fasteners.Int(fastener, 1)) {
    case 1: offset = 0; break;
    case 2:
    case 3: offset = 1; break;
    case 4: offset = 2; break;
    case 5: offset = 3; break;
    default: return {};
    }
    return w_.T(b.typeGroup, b.firstTypeText + offset);
}

bool FastenerWriter::OpenBlock(const Block& b, int fastener, int unsuitableText, int titleText) {
    if (!Present(b.type)) return false;
    if (!Suitable(b, fastener)) {
        w_.Line(w_.T(b.typeGroup, unsuitableText));
        return false;
    }
    // The block's title heads its table of fastening places.
    w_.Heading(w_.T(b.typeGroup, titleText), 2);
    w_.Blank();
    return true;
}

void FastenerWriter::PlaceLine(const Block& b, std::string place, int record, int unitText) {
    const LiitosTulosVektori& r = p_.ConnectionResults;
    const int mode = r.Int(record, Connection::kCheck);
    const double utilisation = r.Real(record, Connection::kUtilisation);
    const int unit = mode == Connection::kDuctility ? unitText + 2 : unitText;
    ResultLine(place +
                   FormatText("\t%.0f %s\t%s = %.1f %%", {r.Real(record, Connection::kCount), w_.T(b.modeGroup, unit),
                                                          w_.T(b.modeGroup, unit + 1), utilisation}) +
                   ModeText(b, mode),
               utilisation);
    ResistanceLines(record);
}

void FastenerWriter::RuleLine(int fastener) {
    if (p_.StandardIndex != 1) return;
    int table = 12;  // screws
    switch (EnKindOfClass(p_.Fasteners.Int(fastener, 1))) {
    case EnFastenerKind::kBlindRivet: table = 11; break;
    case EnFastenerKind::kScrew: table = 12; break;
    case EnFastenerKind::kPin: table = 13; break;
    }
    w_.Line(FormatText("%s\t%s (gammaM2 = %.2f)", {w_.T(188, 10), w_.T(188, table), p_.Standards.SingleFactor1}));
}

void FastenerWriter::ResistanceLines(int record) {
    if (p_.StandardIndex != 1) return;
    const LiitosTulosVektori& r = p_.ConnectionResults;
    // Side-lap records carry no resistances.
    if (r.Int(record, Connection::kType) != Connection::kSeamPlace) {
        const double kN = 1e-3;
        w_.Line(FormatText("\tFv,Rd = %.2f kN, Fb,Rd = %.2f kN, Fo,Rd = %.2f kN, Fp,Rd = %.2f kN (%s)",
                           {r.Real(record, Connection::kFv) * kN, r.Real(record, Connection::kFb) * kN,
                            r.Real(record, Connection::kFo) * kN, r.Real(record, Connection::kFp) * kN,
                            w_.T(188, 14)}));
    }
    if (r.Int(record, Connection::kCheck) == Connection::kOutsideValidity)
        w_.Line("\t" + ConnectionReasonText(p_, o_.TextSource, r.Int(record, Connection::kReason)));
}

void FastenerWriter::FastenerLines(const Block& b, int fastener, int typeLabel, int nameLabel, int textLabel) {
    const char* name = p_.Fasteners.Text(fastener, 0);
    const char* text = p_.Fasteners.Text(fastener, 1);
    w_.Line(FormatText("%s\t", {w_.T(b.typeGroup, typeLabel)}) + TypeText(b, fastener));
    w_.Line(FormatText("%s\t%s", {w_.T(b.typeGroup, nameLabel), name ? name : ""}));
    w_.Line(FormatText("%s\t%s", {w_.T(b.typeGroup, textLabel), text ? text : ""}));
    RuleLine(fastener);
}

void FastenerWriter::WriteSupportBlock() {
    const Block& b = kSupportBlock;
    const int fastener = p_.Fasteners.SupportFastener;
    if (!OpenBlock(b, fastener, 3, 4)) return;
    const char* grade = p_.SteelGrades.Text(p_.SteelGrades.SelectedGrade, 0);
    w_.Line(FormatText("%s\t%s", {w_.T(181, 5), grade ? grade : ""}));
    w_.Line(FormatText("%s\t%.1f mm", {w_.T(181, 6), p_.SteelGrades.SupportThickness}));
    FastenerLines(b, fastener, 7, 12, 13);
    w_.Line(w_.T(181, 14) + FormatText("\t%s", {w_.T(181, p_.Fasteners.FasteningPattern() == 0 ? 15 : 16)}));
    w_.Line(w_.T(182, 1));
    const LiitosTulosVektori& r = p_.ConnectionResults;
    for (int i = 0; i < r.Count(); ++i)
        if (r.Int(i, Connection::kType) == b.type)
            PlaceLine(b, FormatText("%s %.1s", {w_.T(183, 1), SupportLetter(r.Int(i, Connection::kPlace))}), i, 2);
    w_.Line(w_.T(182, 1));
    w_.Line(w_.T(187, 1));
    w_.Blank();
}

void FastenerWriter::WriteJointBlock() {
    const Block& b = kJointBlock;
    const int fastener = p_.Fasteners.JointFastener;
    if (!OpenBlock(b, fastener, 1, 2)) return;
    FastenerLines(b, fastener, 3, 8, 9);
    w_.Line(w_.T(182, 1));
    const LiitosTulosVektori& r = p_.ConnectionResults;
    for (int i = 0; i < r.Count(); ++i)
        if (r.Int(i, Connection::kType) == b.type)
            PlaceLine(b, FormatText("x = %.0f mm", {r.Real(i, Connection::kX)}), i, 10);
    w_.Line(w_.T(182, 1));
    w_.Blank();
}

void FastenerWriter::WriteLapBlock() {
    const Block& b = kLapBlock;
    const int fastener = p_.Fasteners.SeamFastener;
    if (!OpenBlock(b, fastener, 1, 2)) return;
    FastenerLines(b, fastener, 3, 8, 9);
    w_.Line(w_.T(182, 1));
    const LiitosTulosVektori& r = p_.ConnectionResults;
    const PiirtoOsatVektori& parts = p_.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        const int n = parts.Int(i, PiirtoOsatVektori::kNumber);
        const int best = GoverningLapRecord(r, n);
        if (best < 0) continue;
        // Without fasteners per metre there is no spacing to print.
        const double bestCount = r.Real(best, Connection::kCount);
        const double bestUtilisation = r.Real(best, Connection::kUtilisation);
        const std::string spacing =
            bestCount > 0.0 ? FormatText("%.0f mm", {LapSpacing(bestCount)}) : std::string("--");
        ResultLine(FormatText("%s %d", {w_.T(186, 1), n}) +
                       FormatText("\t%s = %s\t%s = %.1f %%", {w_.T(186, 2), spacing, w_.T(186, 3), bestUtilisation}) +
                       ModeText(b, r.Int(best, Connection::kCheck)),
                   bestUtilisation);
        ResistanceLines(best);
    }
    w_.Line(w_.T(182, 1));
    w_.Blank();
}

void FastenerWriter::Write() {
    // Fastener results exist only alongside the sheet results of the same calculation.
    if (p_.ResultsValid != 1 || p_.DesignResults.Count() == 0) return;
    const LiitosTulosVektori& r = p_.ConnectionResults;
    double highest = 0.0;
    for (int i = 0; i < r.Count(); ++i) highest = std::max(highest, r.Real(i, Connection::kUtilisation));
    const TextColour head = o_.ColourMode == 1 ? TextColour::Navy : TextColour::Black;
    w_.Target().SetColour(head);
    w_.Heading(w_.T(181, 1), 1);
    w_.Target().SetColour(TextColour::Black);
    w_.Blank();
    // The highest figure in red when a fastener fails, as every result line above 100 %.
    w_.Target().SetColour(o_.ColourMode == 1 && highest > 100.0 ? TextColour::Red : head);
    w_.Bold(FormatText("%s = %.1f %%", {w_.T(181, 2), highest}));
    w_.Target().SetColour(TextColour::Black);
    w_.Blank();
    if (o_.ShowSupportFasteners) WriteSupportBlock();
    if (o_.ShowJointFasteners) WriteJointBlock();
    if (o_.ShowLapFasteners) WriteLapBlock();
}

}  // namespace

void WriteFasteners(const KAIKKI_data* project, RichTextTarget* target, const ReportOptions& options) {
    if (!project || !target) return;
    FastenerWriter(*project, *target, options).Write();
}

}  // namespace kirvos
