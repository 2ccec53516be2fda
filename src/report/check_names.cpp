// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/check_names.h"

#include "design/en_fastener_rules.h"
#include "project/project_model.h"
#include "report/report_format.h"
#include "report/report_options.h"
#include "report/section_writer.h"

namespace kirvos {

namespace {

using Check = MitoitusTulosVektori;
using Connection = LiitosTulosVektori;

// Texts of the checks table that name places the report's sections do not name on their own.
constexpr int kWords = 252;
// Text numbers inside group kWords that PlaceText uses for the place kinds without a numbered name
// of their own.
constexpr int kJointWord = 11;
constexpr int kSideLapWord = 12;
constexpr int kSheetingWord = 13;
constexpr int kLeftCantileverWord = 14;
constexpr int kRightCantileverWord = 15;

// Fastener check codes 0 to 8 have their texts in order within each place type's block, leaving
// out code 4, the net section of the EN rules, whose text is in kEnFastenerTexts with that of code 9.
constexpr int kNetSectionCheck = 4;
// In this group, text 1 is the net section, text 2 is the outside-validity text, and the reason
// texts follow at 2 + reason.
constexpr int kEnFastenerTexts = 188;

}  // namespace

// Turns a row of the design results into a place. Support kinds resolve through the span table's
// support positions, the two diaphragm deflections name the sheeting, and every other kind names a
// span.
CheckPlace DesignCheckPlace(const KAIKKI_data& model, int record) {
    const MitoitusTulosVektori& r = model.DesignResults;
    const int kind = r.Int(record, Check::kKind);
    CheckPlace place;
    place.X = r.Real(record, Check::kX);
    place.Part = r.Int(record, Check::kPart);
    if (kind <= Check::kLastSupportKind) {
        // The support lying exactly at the check's x.
        const int support = model.Spans.SupportIndexAt(place.X);
        if (support > 0) {
            place.Kind = CheckPlaceKind::Support;
            place.Support = support - 1;
        }
    } else if (kind == Check::kDiaphragmDeflectionW1 || kind == Check::kDiaphragmDeflectionW2) {
        place.Kind = CheckPlaceKind::Sheeting;
    } else {
        place.Span = r.Int(record, Check::kSpan);
        // Span 0 and the last span index (Count() - 1) are the cantilevers. With 4 span records, 0
        // is the left one, 3 the right one, and 1 and 2 are spans.
        if (place.Span == 0)
            place.Kind = CheckPlaceKind::LeftCantilever;
        else if (place.Span == model.Spans.Count() - 1)
            place.Kind = CheckPlaceKind::RightCantilever;
        else
            place.Kind = CheckPlaceKind::Span;
    }
    return place;
}

// Only X is set for a type not listed; the support number and the side lap part both come from the
// same kPlace field.
CheckPlace ConnectionCheckPlace(const KAIKKI_data& model, int record) {
    const LiitosTulosVektori& r = model.ConnectionResults;
    CheckPlace place;
    place.X = r.Real(record, Connection::kX);
    switch (r.Int(record, Connection::kType)) {
    case Connection::kSupportPlace:
        place.Kind = CheckPlaceKind::Support;
        place.Support = r.Int(record, Connection::kPlace);
        break;
    case Connection::kJointPlace: place.Kind = CheckPlaceKind::Joint; break;
    case Connection::kSeamPlace:
        place.Kind = CheckPlaceKind::SideLap;
        place.Part = r.Int(record, Connection::kPlace);
        break;
    default: break;
    }
    return place;
}

// Fixed English names; PlaceText gives the same places in the model's text language. An empty
// string is returned for None.
std::string PlaceName(const CheckPlace& place) {
    switch (place.Kind) {
    case CheckPlaceKind::Support: return FormatText("support %s", {SupportLetter(place.Support)});
    case CheckPlaceKind::Span: return FormatText("span %d", {static_cast<long long>(place.Span)});
    case CheckPlaceKind::LeftCantilever: return "left cantilever";
    case CheckPlaceKind::RightCantilever: return "right cantilever";
    case CheckPlaceKind::Sheeting: return "sheeting";
    case CheckPlaceKind::Joint: return FormatText("joint at %.0f mm", {place.X});
    case CheckPlaceKind::SideLap: return FormatText("side lap of part %d", {static_cast<long long>(place.Part)});
    case CheckPlaceKind::None: break;
    }
    return {};
}

// Fixed English name of a design check kind; an unknown kind gives an empty string. The three name
// functions below work the same way.
std::string DesignCheckName(int kind) {
    switch (kind) {
    case Check::kSupportMoment: return "support moment";
    case Check::kSupportShear: return "shear at the support";
    case Check::kSupportReaction: return "support reaction";
    case Check::kMomentReaction: return "support moment and reaction";
    case Check::kMomentShear: return "support moment and shear";
    case Check::kDeflection: return "deflection";
    case Check::kSpanMoment: return "span moment";
    case Check::kSpanShear: return "shear in the span";
    case Check::kDiaphragmShearEnds: return "diaphragm shear at the sheet ends";
    case Check::kDiaphragmShearBuckling: return "diaphragm shear buckling";
    case Check::kDiaphragmDeflectionW1: return "diaphragm deflection under W1";
    case Check::kDiaphragmDeflectionW2: return "diaphragm deflection under W2";
    default: return {};
    }
}

std::string ConnectionTypeName(int type) {
    switch (type) {
    case Connection::kSupportPlace: return "support";
    case Connection::kJointPlace: return "joint";
    case Connection::kSeamPlace: return "side lap";
    default: return {};
    }
}

std::string ConnectionCheckName(int check) {
    switch (check) {
    case Connection::kNothingExceeded: return "nothing exceeded";
    case Connection::kFastenerShear: return "fastener shear";
    case Connection::kSheetBearing: return "sheet bearing";
    case Connection::kDuctility: return "bearing against fastener shear";
    case Connection::kPullOut: return "pull-out";
    case Connection::kFastenerTension: return "fastener tension";
    case Connection::kPullThrough: return "pull-through";
    case Connection::kShearAndTension: return "shear and tension";
    case Connection::kNetSection: return "net section";
    case Connection::kOutsideValidity: return "outside the validity range";
    default: return {};
    }
}

std::string ConnectionReasonName(int reason) {
    switch (reason) {
    case kEnDiameter: return "fastener diameter outside the table's range";
    case kEnThickerSheetAtHead: return "the sheet next to the head is thicker than the plate under it";
    case kEnPinSupportThin: return "support thinner than the pin needs";
    case kEnTensionSheet: return "sheet outside 0.50 - 1.50 mm for tension";
    case kEnTensionSecondPlate: return "plate under the sheet thinner than 0.90 mm for tension";
    case kEnTensionPinSupport: return "support thinner than 6.0 mm for a pin in tension";
    case kEnNoWasherDiameter: return "no washer diameter in the fastener data";
    default: return {};
    }
}

std::string ConnectionReasonText(const KAIKKI_data& model, int source, int reason) {
    // Only codes from kEnDiameter to kEnNoWasherDiameter have texts; any other code gives an empty
    // string.
    if (reason < kEnDiameter || reason > kEnNoWasherDiameter) return {};
    return SectionText(model.Texts, source, kEnFastenerTexts, 2 + reason);
}

std::string PlaceText(const KAIKKI_data& model, int source, const CheckPlace& place) {
    auto text = [&](int g, int n) { return SectionText(model.Texts, source, g, n); };
    switch (place.Kind) {
    // Support and span names are the first texts of groups 163 and 169, followed by the support
    // letter or the span number.
    case CheckPlaceKind::Support: return FormatText("%s %s", {text(163, 1), SupportLetter(place.Support)});
    case CheckPlaceKind::Span: return FormatText("%s %d", {text(169, 1), static_cast<long long>(place.Span)});
    case CheckPlaceKind::LeftCantilever: return text(kWords, kLeftCantileverWord);
    case CheckPlaceKind::RightCantilever: return text(kWords, kRightCantileverWord);
    case CheckPlaceKind::Sheeting: return text(kWords, kSheetingWord);
    case CheckPlaceKind::Joint: return FormatText("%s x = %.0f mm", {text(kWords, kJointWord), place.X});
    case CheckPlaceKind::SideLap:
        return FormatText("%s %d", {text(kWords, kSideLapWord), static_cast<long long>(place.Part)});
    case CheckPlaceKind::None: break;
    }
    return {};
}

std::string DesignCheckText(const KAIKKI_data& model, int source, int kind) {
    auto text = [&](int g, int n) { return SectionText(model.Texts, source, g, n); };
    // The groups of the report's result lines: support checks 163 to 167 (the moment-shear
    // interaction of the second standard 168) with the name as text 4, span checks 170 to 174 with
    // the name as text 3, the diaphragm's lateral deflections 175 and 176 as text 1.
    if (kind == Check::kMomentShear && model.StandardIndex == 1) return text(168, 4);
    // Each range adds a fixed offset to turn the kind directly into its text group. The kind
    // values and the group numbers must therefore stay in step: moving an enumerator moves its
    // text.
    if (kind >= Check::kSupportMoment && kind <= Check::kMomentShear) return text(162 + kind, 4);
    if (kind >= Check::kDeflection && kind <= Check::kSpanShear) return text(159 + kind, 3);
    if (kind == Check::kDiaphragmShearEnds || kind == Check::kDiaphragmShearBuckling) return text(152 + kind, 3);
    if (kind == Check::kDiaphragmDeflectionW1 || kind == Check::kDiaphragmDeflectionW2) return text(152 + kind, 1);
    return {};
}

std::string ConnectionCheckText(const KAIKKI_data& model, int source, int type, int check) {
    // Net section and validity are tested before the range check because their texts are shared by
    // all place types.
    if (check == Connection::kNetSection) return SectionText(model.Texts, source, kEnFastenerTexts, 1);
    if (check == Connection::kOutsideValidity) return SectionText(model.Texts, source, kEnFastenerTexts, 2);
    if (check < Connection::kNothingExceeded || check > Connection::kShearAndTension) return {};
    // Per place type: the text group of its checks and the text of code 0.
    struct Block {
        int group;
        int first;
    };
    Block block{};
    switch (type) {
    // Pairs of {group, text of code 0}: support checks start at text 6 of group 183, joint checks
    // at 14 of 184, and side lap checks at 4 of 186.
    case Connection::kSupportPlace: block = {183, 6}; break;
    case Connection::kJointPlace: block = {184, 14}; break;
    case Connection::kSeamPlace: block = {186, 4}; break;
    default: return {};
    }
    // Code 4 has no slot in these blocks, so codes above it move down one: for a support, check 3
    // gives text 9 and check 5 gives text 10.
    const int offset = check < kNetSectionCheck ? check : check - 1;
    return SectionText(model.Texts, source, block.group, block.first + offset);
}

}  // namespace kirvos
