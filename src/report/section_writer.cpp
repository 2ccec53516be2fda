// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/section_writer.h"

#include <cctype>
#include <utility>

#include "report/report_options.h"

namespace kirvos {

// Clears the target first, so each SectionWriter starts its section on an empty target, and then
// sets the tab stops that every line written afterwards falls under.
SectionWriter::SectionWriter(RichTextTarget& target, const KieliSanasto& texts, int source,
                             std::vector<double> tabStops)
    : target_(target), texts_(texts), source_(source) {
    target_.Clear();
    target_.SetTabStops(std::move(tabStops));
}

// Looks the numbered text (group g, number n) up in the source chosen at construction.
std::string SectionWriter::T(int g, int n) const { return SectionText(texts_, source_, g, n); }

// Bold is switched on for this one line only and switched off again, so the lines after it stay
// plain.
void SectionWriter::Bold(std::string text) {
    target_.SetBold(true);
    target_.AddLine(std::move(text));
    target_.SetBold(false);
}

// The heading level wraps only the bold line and is reset to 0, so the next lines are not taken as
// headings.
void SectionWriter::Heading(std::string text, int level) {
    target_.SetHeadingLevel(level);
    Bold(std::move(text));
    target_.SetHeadingLevel(0);
}

// A text of only blanks and tabs makes find_last_not_of return npos; npos + 1 wraps to 0 and the
// whole text is erased, which leaves an empty underlined line.
void SectionWriter::Underlined(std::string text) {
    // Header lines end in empty columns ("\t \t "); underlined they would print a stray rule
    // after the last heading.
    text.erase(text.find_last_not_of(" \t") + 1);
    target_.SetUnderline(true);
    target_.AddLine(std::move(text));
    target_.SetUnderline(false);
}

// Restores the colour that was current before, not black, so a caller's own colour survives the
// line.
void SectionWriter::Coloured(std::string text, TextColour colour) {
    const TextColour before = target_.Colour();
    target_.SetColour(colour);
    target_.AddLine(std::move(text));
    target_.SetColour(before);
}

// For example, with colourMode 1 a utilisation of 100.0 stays black and 100.1 turns red; with
// colourMode 0 the line is always black.
void SectionWriter::ResultLine(std::string text, double utilisation, int colourMode) {
    Coloured(std::move(text), colourMode != 0 && utilisation > 100.0 ? TextColour::Red : TextColour::Black);
}

// Only inner characters are checked, because a "." at either end lacks a digit on one side; with a
// mark of ',', "1.20 mm" becomes "1,20 mm", while "v.1" is kept, since "v" is no digit.
std::string WithDecimalMark(std::string text) {
    const char mark = DecimalMark();
    if (mark == '.') return text;
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(text[i + 1])))
            text[i] = mark;
    return text;
}

// The 25 letters cover k from 0 to 24; k = 21 gives "V", k = 22 gives "X"; the view points into
// static storage, so it stays valid after the call.
std::string_view SupportLetter(int k) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVXYZ";
    if (k < 0 || k >= static_cast<int>(kLetters.size())) return "?";
    return kLetters.substr(static_cast<std::size_t>(k), 1);
}

// Categories count from 1: c = 1 gives "A", c = 11 gives "K", and c = 0 or 12 gives "?".
std::string_view CategoryLetter(int c) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJK";
    if (c < 1 || c > static_cast<int>(kLetters.size())) return "?";
    return kLetters.substr(static_cast<std::size_t>(c - 1), 1);
}

}  // namespace kirvos
