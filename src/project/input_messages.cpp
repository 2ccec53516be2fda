// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/input_messages.h"

#include <cstdarg>
#include <cstdio>

#include "project/factor_ranges.h"
#include "project/text_keys.h"
#include "records/language_dictionary.h"

namespace kirvos {

namespace {

// Language-file group that every refusal text here is looked up in, except the fastener advice;
// the text numbers below count within it.
constexpr int kGroup = 611;  // user-interface texts of refused input
// Holds the advice appended after a fastener message: text 1 after a support fastener, text 2
// after a joint or side lap one.
constexpr int kFastenerAdviceGroup = 427;  // the fastener window's "choose a fastener" texts
// One letter per support index from 0; sizeof also counts the terminating null, so SupportName
// subtracts 1 to get the 25 usable letters.
constexpr char kSupportLetters[] = "ABCDEFGHIJKLMNOPQRSTUVXYZ";

// Text numbers in group 611.
namespace text {
// Each number is the n passed to FormatUiText together with a fallback, and the language text
// under that number is taken only when its conversions match the key list's entry for it.
enum : int {
    kSpanLength = 1,
    kLeftCantilever = 2,
    kRightCantilever = 3,
    kSupportWidth = 4,
    kPieceType = 5,
    kPieceLength = 6,
    kSupportJointType = 7,
    kSupportJointMillimetres = 8,
    kSupportJointShare = 9,
    kSpanJointType = 10,
    kSpanJointParameter = 11,
    kSpanJointFit = 12,
    kNoSpan = 13,
    kSupportCount = 14,
    kSupportFastener = 15,
    kJointFastener = 16,
    kSeamFastener = 17,
    kMaterialFactor = 18,
    kLoadFactor = 19,
    kCombinationFactor = 20,
    kTooManySpans = 21,
    kStandardFactors = 22,
    kNoEndSupportValue = 23,
};
}  // namespace text

// Prints the format in two passes. The first vsnprintf only measures, on a copy, because a va_list
// once read cannot be read again. The second writes into a buffer one byte longer for the
// terminating null, which resize then drops. E.g. "Span %d" with 3 measures 6, allocates 7 and
// returns "Span 3". A size of 0, or a negative one on an encoding error, gives an empty string.
std::string Formatted(const char* format, std::va_list args) {
    std::va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

// Types and counts travel in the issue's double fields; %d reads an int from the variadic list, so
// they are cast back before being passed.
int Rounded(double value) { return static_cast<int>(value); }

}  // namespace

// The language text replaces the fallback only when three checks pass: the group and number appear
// in the key list, n lies within the texts the group holds, and the text's printf conversions
// equal those the key records. va_start names fallback because it is the last named parameter.
std::string FormatUiText(const KieliSanasto& texts, int group, int n, const char* fallback, ...) {
    const char* format = fallback;
    const TextKeyRange* key = FindTextKey(kUiTexts, group, n);
    if (key != nullptr && n >= 1 && n <= texts.TextCount(group)) {
        const char* text = texts.Text(group, n);
        if (PrintfConversions(text) == key->conversions) format = text;
    }
    std::va_list args;
    va_start(args, fallback);
    std::string result = Formatted(format, args);
    va_end(args);
    return result;
}

// Indices 0 to 24 map to a letter; from 25 on the name is the number k + 1, so index 25 is named
// "26".
std::string SupportName(int k) {
    if (k >= 0 && k < static_cast<int>(sizeof kSupportLetters) - 1) return std::string(1, kSupportLetters[k]);
    return std::to_string(k + 1);
}

// The issue's fields are read per kind: value is the refused number and range what is allowed. The
// support name is built once, even for span kinds, where it goes unused.
std::string GeometryIssueMessage(const KieliSanasto& texts, const GeometryIssue& issue) {
    const int i = issue.index;
    const double v = issue.value, lo = issue.range.min, hi = issue.range.max;
    const std::string support = SupportName(i);
    switch (issue.kind) {
        case GeometryIssueKind::NoSpan:
            return FormatUiText(texts, kGroup, text::kNoSpan,
                                "The sheeting has no span: it needs a span between its two cantilevers.");
        // Here value holds the number of supports found and range.min the number the spans need.
        case GeometryIssueKind::SupportCount:
            return FormatUiText(texts, kGroup, text::kSupportCount, "The sheeting has %d supports; its spans need %d.",
                                Rounded(v), Rounded(lo));
        // The span record index is printed as it is; record 0 is the left cantilever, so record 1
        // reads as span 1.
        case GeometryIssueKind::SpanLength:
            return FormatUiText(texts, kGroup, text::kSpanLength,
                                "Span %d: the length %.0f mm is outside the allowed %.0f - %.0f mm.", i, v, lo, hi);
        // Index 0 is the left cantilever; any other index is the last span record, the right one.
        case GeometryIssueKind::CantileverLength:
            return FormatUiText(texts, kGroup, i == 0 ? text::kLeftCantilever : text::kRightCantilever,
                                i == 0 ? "Left cantilever: the length %.0f mm is not allowed; it must be 0 (no "
                                         "cantilever) or %.0f - %.0f mm."
                                       : "Right cantilever: the length %.0f mm is not allowed; it must be 0 (no "
                                         "cantilever) or %.0f - %.0f mm.",
                                v, lo, hi);
        case GeometryIssueKind::SupportWidth:
            return FormatUiText(texts, kGroup, text::kSupportWidth,
                                "Support %s: the width %.0f mm is outside the allowed %.0f - %.0f mm.",
                                support.c_str(), v, lo, hi);
        case GeometryIssueKind::PieceType:
            return FormatUiText(texts, kGroup, text::kPieceType, "Support %s: the support piece type %d is unknown (0 - %d).",
                                support.c_str(), Rounded(v), Rounded(hi));
        case GeometryIssueKind::PieceLength:
            return FormatUiText(texts, kGroup, text::kPieceLength,
                                "Support %s: the long support piece of %.0f mm is outside the allowed %.0f - %.0f mm.",
                                support.c_str(), v, lo, hi);
        case GeometryIssueKind::SupportJointType:
            return FormatUiText(texts, kGroup, text::kSupportJointType, "Support %s: the joint type %d is unknown (0 - %d).",
                                support.c_str(), Rounded(v), Rounded(hi));
        // A fractional parameter is a share of the span beside the support, so it is printed with
        // two decimals and "* L" instead of mm.
        case GeometryIssueKind::SupportJointParameter:
            if (issue.fraction) {
                return FormatUiText(texts, kGroup, text::kSupportJointShare,
                                    "Support %s: the joint's P%d = %.2f * L is outside the allowed %.2f - %.2f * L.",
                                    support.c_str(), issue.parameter, v, lo, hi);
            }
            return FormatUiText(texts, kGroup, text::kSupportJointMillimetres,
                                "Support %s: the joint's P%d = %.0f mm is outside the allowed %.0f - %.0f mm.",
                                support.c_str(), issue.parameter, v, lo, hi);
        case GeometryIssueKind::SpanJointType:
            return FormatUiText(texts, kGroup, text::kSpanJointType, "Span %d: the span joint type %d is unknown (0 - %d).",
                                i, Rounded(v), Rounded(hi));
        case GeometryIssueKind::SpanJointParameter:
            return FormatUiText(texts, kGroup, text::kSpanJointParameter,
                                "Span %d: the span joint's P%d = %.0f mm is outside the allowed %.0f - %.0f mm.", i,
                                issue.parameter, v, lo, hi);
        case GeometryIssueKind::SpanJointFit:
            return FormatUiText(texts, kGroup, text::kSpanJointFit,
                                "Span %d: the span joint does not fit in the span of %.0f mm.", i, v);
    }
    // Reached only for a kind value outside the enumerators; the caller then gets an empty
    // message.
    return {};
}

// E.g. factor 0 holding 1.8 prints "factor 1 is 1.800"; the allowed bounds show two decimals.
// Kinds other than material and load end at the combination text below.
std::string FactorRangeMessage(const KieliSanasto& texts, int factor, double value) {
    const FactorRange range = PartialFactorRange(factor);
    switch (PartialFactorKind(factor)) {
        case FactorKind::Material:
            return FormatUiText(texts, kGroup, text::kMaterialFactor,
                                "Partial safety factors: the material factor %d is %.3f, outside the allowed %.2f - "
                                "%.2f.",
                                factor + 1, value, range.min, range.max);
        case FactorKind::Load:
            return FormatUiText(texts, kGroup, text::kLoadFactor,
                                "Partial safety factors: the load factor %d is %.3f, outside the allowed %.2f - %.2f.",
                                factor + 1, value, range.min, range.max);
        // Breaking out keeps a single combination text after the switch, which also serves any
        // kind value outside the enumerators.
        case FactorKind::Combination: break;
    }
    return FormatUiText(texts, kGroup, text::kCombinationFactor,
                        "Partial safety factors: the combination factor %d is %.3f, outside the allowed %.2f - %.2f.",
                        factor + 1, value, range.min, range.max);
}

// StandardName takes numbers from 1, hence standard + 1. An annex name is added only for standards
// other than index 0 and only when AnnexName finds one; the factor message follows after a space.
std::string StandardRefusalMessage(const KieliSanasto& texts, const NormiVektori& standards, int standard, int annex,
                                   const NormiVektori::RefusedFactor& refused) {
    std::string name;
    standards.StandardName(standard + 1, name);
    std::string annexName;
    if (standard != 0 && standards.AnnexName(standard, annex + 1, annexName)) name += ", " + annexName;
    return FormatUiText(texts, kGroup, text::kStandardFactors,
                        "The factors of the standard %s in standards.dat are not used.", name.c_str()) +
           " " + FactorRangeMessage(texts, refused.factor, refused.value);
}

// Place type 1 gets the support text and advice 1, type 2 the joint text, and every other value
// the side lap text; the last two take advice 2.
std::string FastenerIndexMessage(const KieliSanasto& texts, int placeType, int index, int count) {
    std::string message;
    int advice = 2;
    if (placeType == 1) {
        message = FormatUiText(texts, kGroup, text::kSupportFastener,
                               "The support fastener (number %d) is not in the fastener catalogue of %d fasteners.",
                               index, count);
        advice = 1;
    } else if (placeType == 2) {
        message = FormatUiText(texts, kGroup, text::kJointFastener,
                               "The joint fastener (number %d) is not in the fastener catalogue of %d fasteners.",
                               index, count);
    } else {
        message = FormatUiText(texts, kGroup, text::kSeamFastener,
                               "The side lap fastener (number %d) is not in the fastener catalogue of %d fasteners.",
                               index, count);
    }
    // The advice is appended only when the advice group holds at least that many texts, so a
    // shorter language file yields the bare message.
    if (texts.TextCount(kFastenerAdviceGroup) >= advice) {
        message += ' ';
        message += texts.Text(kFastenerAdviceGroup, advice);
    }
    return message;
}

// The thickness is printed with two decimals, the profile name as given.
std::string EndSupportValueMessage(const KieliSanasto& texts, const std::string& profile, double thickness) {
    return FormatUiText(texts, kGroup, text::kNoEndSupportValue,
                        "Profile %s: the end-support resistance of the thickness %.2f mm is missing; this standard "
                        "checks end supports only with the profile's own value.",
                        profile.c_str(), thickness);
}

// Both counts are printed as passed; the caller supplies the limit.
std::string TooManySpansMessage(const KieliSanasto& texts, int spans, int most) {
    return FormatUiText(texts, kGroup, text::kTooManySpans, "Too many spans: %d (at most %d).", spans, most);
}

}  // namespace kirvos
