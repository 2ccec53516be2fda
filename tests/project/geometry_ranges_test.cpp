// SPDX-License-Identifier: GPL-3.0-or-later
// The admissible geometry: each value at both ends of its range is taken, just outside it refused
// with the value, the place and the range named; the messages come from the language file, or from
// the built-in English texts where it lacks them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "project/geometry_ranges.h"
#include "project/input_messages.h"
#include "project/span_vector.h"
#include "project/support_vector.h"
#include "records/language_dictionary.h"

namespace kirvos {
namespace {

using Kind = GeometryIssueKind;

// Each case builds its own Structure, so an edit made by one case never carries into the next.
// Entries 0 and 4 of spans are the left and right cantilevers and 1 to 3 the spans between them;
// the four supports are named A to D in the messages.
struct Structure {
    JanneVektori spans{20, 20};
    TukiVektori supports{20, 20};

    // Cantilever 0, spans of 3000, 4000 and 3000 mm, cantilever 600; 100 mm supports.
    Structure() {
        // A left cantilever of 0 means none, as the right-cantilever message shows. Spans 1 and 3
        // are end spans (range 1 - 50000 mm) and span 2 is an inner span (50 - 50000 mm).
        const double lengths[] = {0, 3000, 4000, 3000, 600};
        for (double length : lengths) spans.Add({"Aukko"}, {length, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
        for (int k = 0; k < 4; ++k) supports.Add({"Tuki"}, {100, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    }
    // Integer slot 1 holds the joint type and real slots 2 to 4 its parameters P1 to P3. Integer
    // slot 0 and real slots 0 and 1 are the piece type, the width and the piece length, which the
    // cases set directly.
    void SupportJoint(int k, int type, double p1, double p2 = 0, double p3 = 0) {
        supports.SetInt(k, 1, type);
        supports.SetReal(k, 2, p1);
        supports.SetReal(k, 3, p2);
        supports.SetReal(k, 4, p3);
    }
    // Real slot 0 keeps the span's length. The joint type goes to integer slot 1 and P1 to P3 to
    // real slots 2 to 4.
    void SpanJoint(int i, int type, double p1, double p2, double p3 = 0) {
        spans.SetInt(i, 1, type);
        spans.SetReal(i, 2, p1);
        spans.SetReal(i, 3, p2);
        spans.SetReal(i, 4, p3);
    }
};

// Kind and message are checked only when the case is refused; an empty message skips the text
// check.
struct Case {
    const char* name;
    std::function<void(Structure&)> edit;
    bool refused;
    Kind kind = Kind::NoSpan;
    std::string message = "";  // built-in English text
};

TEST(GeometryRanges, BoundsOfEveryValue) {
    const std::vector<Case> cases = {
        {"as built", [](Structure&) {}, false},
        {"inner span 50", [](Structure& s) { s.spans.SetReal(2, 0, 50); }, false},
        {"inner span 49", [](Structure& s) { s.spans.SetReal(2, 0, 49); }, true, Kind::SpanLength,
         "Span 2: the length 49 mm is outside the allowed 50 - 50000 mm."},
        {"inner span 50001", [](Structure& s) { s.spans.SetReal(2, 0, 50001); }, true, Kind::SpanLength},
        {"end span 1", [](Structure& s) { s.spans.SetReal(3, 0, 1); }, false},
        {"end span 0", [](Structure& s) { s.spans.SetReal(1, 0, 0); }, true, Kind::SpanLength,
         "Span 1: the length 0 mm is outside the allowed 1 - 50000 mm."},
        {"cantilever 25", [](Structure& s) { s.spans.SetReal(0, 0, 25); }, false},
        {"cantilever 24", [](Structure& s) { s.spans.SetReal(4, 0, 24); }, true, Kind::CantileverLength,
         "Right cantilever: the length 24 mm is not allowed; it must be 0 (no cantilever) or 25 - 50000 mm."},
        {"support width 50 and 999",
         [](Structure& s) {
             // Both ends of the width range, 50 and 999, are set in one case, so neither may be
             // refused.
             s.supports.SetReal(0, 0, 50);
             s.supports.SetReal(3, 0, 999);
         },
         false},
        {"support width 1000", [](Structure& s) { s.supports.SetReal(3, 0, 1000); }, true, Kind::SupportWidth,
         "Support D: the width 1000 mm is outside the allowed 50 - 999 mm."},
        {"long pieces 400 and 6000",
         [](Structure& s) {
             // Piece type 2 needs a length of at least 400 (399 is refused below), while type 1 in
             // the next case is taken at 5 mm.
             s.supports.SetInt(1, 0, 2);
             s.supports.SetReal(1, 1, 400);
             s.supports.SetInt(2, 0, 2);
             s.supports.SetReal(2, 1, 6000);
         },
         false},
        {"short piece keeps any length", [](Structure& s) {
             s.supports.SetInt(1, 0, 1);
             s.supports.SetReal(1, 1, 5);
         }, false},
        {"long piece 399",
         [](Structure& s) {
             s.supports.SetInt(1, 0, 2);
             s.supports.SetReal(1, 1, 399);
         },
         true, Kind::PieceLength},
        {"piece type 3", [](Structure& s) { s.supports.SetInt(1, 0, 3); }, true, Kind::PieceType,
         "Support B: the support piece type 3 is unknown (0 - 2)."},
        {"joint type 9", [](Structure& s) { s.SupportJoint(2, 9, 0); }, true, Kind::SupportJointType,
         "Support C: the joint type 9 is unknown (0 - 8)."},
        {"joint shares 0.02 and 0.9", [](Structure& s) { s.SupportJoint(1, 4, 0.9, 0.02); }, false},
        {"joint share 0.01", [](Structure& s) { s.SupportJoint(1, 4, 0.9, 0.01); }, true,
         Kind::SupportJointParameter, "Support B: the joint's P2 = 0.01 * L is outside the allowed 0.02 - 0.90 * L."},
        {"overlap over the support 401", [](Structure& s) { s.SupportJoint(1, 1, 401); }, true,
         Kind::SupportJointParameter, "Support B: the joint's P1 = 401 mm is outside the allowed 50 - 400 mm."},
        {"overlaps 150 and 10000", [](Structure& s) { s.SupportJoint(1, 5, 150, 10000); }, false},
        {"joint plate 294", [](Structure& s) { s.SupportJoint(1, 6, 294, 10); }, true, Kind::SupportJointParameter},
        {"unused parameters are not read", [](Structure& s) { s.SupportJoint(2, 7, 600, -5, 99999); }, false},
        // Span joints: the joint's length, then its distances of at least half of it, then the fit.
        {"span joint at half its length", [](Structure& s) { s.SpanJoint(2, 1, 200, 400); }, false},
        {"span joint length 401", [](Structure& s) { s.SpanJoint(2, 2, 600, 401); }, true, Kind::SpanJointParameter,
         "Span 2: the span joint's P2 = 401 mm is outside the allowed 50 - 400 mm."},
        {"span joint distance 199", [](Structure& s) { s.SpanJoint(2, 1, 199, 400); }, true,
         Kind::SpanJointParameter, "Span 2: the span joint's P1 = 199 mm is outside the allowed 200 - 2400 mm."},
        {"two span joints just apart", [](Structure& s) { s.SpanJoint(2, 3, 2000, 1849, 150); }, false},
        {"two span joints meeting", [](Structure& s) { s.SpanJoint(2, 3, 2000, 1850, 150); }, true,
         Kind::SpanJointFit, "Span 2: the span joint does not fit in the span of 4000 mm."},
        {"span joint reaching the support", [](Structure& s) { s.SpanJoint(1, 1, 2400, 400); }, false},
        {"span joint past the support",
         [](Structure& s) {
             // With the span at its built 3000 mm, P1 2400 and P2 400 (2800 in all) are taken. At
             // 2600 mm the same joint no longer fits, just as 2000 + 1850 + 150 reaches the 4000
             // mm of span 2 and is refused, while 1849 is taken.
             s.spans.SetReal(1, 0, 2600);
             s.SpanJoint(1, 1, 2400, 400);
         },
         true, Kind::SpanJointFit},
        {"span joint type 4", [](Structure& s) { s.SpanJoint(2, 4, 0, 0); }, true, Kind::SpanJointType},
        {"no span", [](Structure& s) { s.spans.Remove(3); s.spans.Remove(2); s.spans.Remove(1); }, true,
         Kind::NoSpan, "The sheeting has no span: it needs a span between its two cantilevers."},
        {"one support too many",
         [](Structure& s) { s.supports.Add({"Tuki"}, {100, 0, 0, 0, 0}, {0, 0, 0, 0, 0}); }, true,
         Kind::SupportCount, "The sheeting has 5 supports; its spans need 4."},
        {"not a number", [](Structure& s) { s.supports.SetReal(1, 0, std::nan("")); }, true, Kind::SupportWidth},
    };
    // An empty dictionary, so every message comes from the built-in English texts.
    const KieliSanasto noTexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Structure s;
        c.edit(s);
        // ASSERT_EQ leaves the whole test at the first case whose refusal differs, so the later
        // cases are not run after it.
        const auto issue = FirstGeometryIssue(s.spans, s.supports);
        ASSERT_EQ(issue.has_value(), c.refused);
        if (!issue) continue;
        EXPECT_EQ(issue->kind, c.kind);
        if (!c.message.empty()) {
            EXPECT_EQ(GeometryIssueMessage(noTexts, *issue), c.message);
        }
    }
}

// The user-interface texts name the place in the program's language; a text that does not carry
// the conversions its key calls for is not given to printf, the English text is used instead.
TEST(GeometryRanges, MessagesInTheLanguageOfTheTexts) {
    Structure s;
    // A width of 20 is below the 50 mm minimum, so support B gives a SupportWidth issue; the
    // dereference below relies on this refusal.
    s.supports.SetReal(1, 0, 20);
    const GeometryIssue issue = *FirstGeometryIssue(s.spans, s.supports);

    KieliSanasto finnish;
    ASSERT_EQ(finnish.LoadTexts(std::string(KIRVOS_DATA_DIR) + "/lang002.dat"), 0);
    EXPECT_EQ(GeometryIssueMessage(finnish, issue), "Tuki B: leveys 20 mm ei ole sallitulla välillä 50 - 999 mm.");

    KieliSanasto damaged;
    damaged.AssignTexts({"[ ==== 611 ==== ]", "a", "b", "c", "Support %d: width %s"});
    // The expected text is the built-in English one, filled with support B and 20 mm, as when the
    // dictionary has no texts at all.
    EXPECT_EQ(GeometryIssueMessage(damaged, issue), "Support B: the width 20 mm is outside the allowed 50 - 999 mm.");
}

}  // namespace
}  // namespace kirvos
