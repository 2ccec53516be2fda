// SPDX-License-Identifier: GPL-3.0-or-later
// Structure changes of the input windows: span lengths with the joints they drop, spans added and
// deleted with their supports, cantilevers, support edits and joints inside spans.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "project/structure_edits.h"

namespace kirvos {
namespace {

struct Joint {
    int type = 0;
    double p1 = 0.0, p2 = 0.0, p3 = 0.0;
};

struct Support {
    double width = 50.0;
    int piece = 0;
    double pieceLength = 0.0;
    Joint joint{};
};

// Span records of the given lengths (cantilevers first and last) with span joints, and supports;
// missing supports are 50 mm wide without piece or joint. One sheet part laid out, results valid.
void SetStructure(KAIKKI_data& model, const std::vector<double>& lengths, const std::vector<Joint>& spanJoints = {},
                  const std::vector<Support>& supports = {}) {
    model.Spans.Clear();
    model.Supports.Clear();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const bool cantilever = i == 0 || i + 1 == lengths.size();
        const Joint j = i < spanJoints.size() ? spanJoints[i] : Joint{};
        model.Spans.Add({cantilever ? "uloke" : "Aukko"}, {lengths[i], 0.0, j.p1, j.p2, j.p3}, {0, j.type, 0, 0, 0});
    }
    for (std::size_t k = 0; k + 1 < lengths.size(); ++k) {
        const Support s = k < supports.size() ? supports[k] : Support{};
        model.Supports.Add({"Tuki"}, {s.width, s.pieceLength, s.joint.p1, s.joint.p2, s.joint.p3},
                           {s.piece, s.joint.type, 0, 0, 0});
    }
    model.BuildSheetParts(1);
    model.ResultsValid = 1;
}

std::vector<double> Lengths(const KAIKKI_data& model) {
    std::vector<double> lengths;
    for (int i = 0; i < model.Spans.Count(); ++i) lengths.push_back(model.Spans.Real(i, 0));
    return lengths;
}

std::vector<double> Widths(const KAIKKI_data& model) {
    std::vector<double> widths;
    for (int k = 0; k < model.Supports.Count(); ++k) widths.push_back(model.Supports.Real(k, 0));
    return widths;
}

// A surface load from x1 (mm from support `support`) of the given length, 1 kN/m2.
void AddSurfaceLoad(KAIKKI_data& model, int support, double x1, double length) {
    model.Loads.Add({" "}, {x1, length, 1.0, 1.0, 0.0}, {0, 0, support, 0, 0});
}

void ExpectStructureChanged(const KAIKKI_data& model) {
    EXPECT_EQ(model.SheetParts.Count(), 0);
    EXPECT_EQ(model.ResultsValid, 0);
    EXPECT_EQ(model.Supports.Count(), model.Spans.Count() - 1);
}

TEST(ChangeSpanLengths, DropsTheJointsThatNoLongerFitTheSelectedSpans) {
    struct Case {
        const char* name;
        Joint joint;
        double length;
        bool kept;
    };
    const Case cases[] = {
        // The rule of the span joints window: the joint stays inside the span.
        {"type 1 just fits", {1, 600, 150}, 676, true},
        {"type 1 reaches the support, P1 + P2 / 2 = length", {1, 600, 150}, 675, false},
        {"type 2 reaches the support", {2, 4850, 300}, 5000, false},
        {"type 3, the two joints apart", {3, 1000, 1000, 1500}, 3501, true},
        {"type 3, P1 + P2 + P3 = length", {3, 1000, 1000, 1500}, 3500, false},
        {"no joint", {}, 100, true},
    };
    for (const Case& c : cases) {
        KAIKKI_data model("kirvos");
        SetStructure(model, {0, 6000, 6000, 0}, {{}, c.joint, {}, {}});
        ChangeSpanLengths(model, {1}, c.length);
        EXPECT_EQ(model.Spans.Real(1, 0), c.length) << c.name;
        EXPECT_EQ(model.Spans.Int(1, 1), c.kept ? c.joint.type : 0) << c.name;
        EXPECT_EQ(model.Spans.Real(1, 2), c.kept ? c.joint.p1 : 0.0) << c.name;
        EXPECT_EQ(model.Spans.Real(1, 4), c.kept ? c.joint.p3 : 0.0) << c.name;
        ExpectStructureChanged(model);
    }
}

TEST(ChangeSpanLengths, LeavesSpansNotListedAndFitsTheLoads) {
    KAIKKI_data model("kirvos");
    // The joint of span 2 would not fit 700 mm, but span 2 keeps its length.
    SetStructure(model, {0, 4000, 4000, 4000, 0}, {{}, {}, {1, 600, 150}});
    AddSurfaceLoad(model, 3, 500, 3000);  // beyond the sheeting once spans 1 and 3 are 1000 mm
    AddSurfaceLoad(model, 0, 0, 12000);   // clipped to the new length
    ChangeSpanLengths(model, {1, 3, 7, -1}, 1000);
    EXPECT_EQ(Lengths(model), (std::vector<double>{0, 1000, 4000, 1000, 0}));
    EXPECT_EQ(model.Spans.Int(2, 1), 1);
    ASSERT_EQ(model.Loads.Count(), 1);
    EXPECT_EQ(model.Loads.Real(0, KuormaVektori::kLength), 6000);
    ExpectStructureChanged(model);
}

TEST(AddSpan, PutsANewSupportBeforeTheEndSupport) {
    KAIKKI_data model("kirvos");
    Support end{120, 2, 800};
    SetStructure(model, {300, 4000, 5000, 250}, {}, {{80}, {90}, end});
    const int added = AddSpan(model, 4500);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(Lengths(model), (std::vector<double>{300, 4000, 5000, 4500, 250}));
    EXPECT_STREQ(model.Spans.Text(3, 0), "Aukko");
    EXPECT_STREQ(model.Spans.Text(4, 0), "uloke");
    // The new support (between the old last span and the new one) is as wide as the support left
    // of the old last span; the end support keeps its width and piece.
    EXPECT_EQ(Widths(model), (std::vector<double>{80, 90, 90, 120}));
    EXPECT_EQ(model.Supports.Int(2, 0), 0);
    EXPECT_EQ(model.Supports.Int(3, 0), 2);
    EXPECT_EQ(model.Supports.Real(3, 1), 800);
    EXPECT_EQ(model.Spans.SelectedSpan, 3);
    ExpectStructureChanged(model);
}

TEST(AddSpan, RefusesTheTwentyFirstSpan) {
    KAIKKI_data model("kirvos");
    SetStructure(model, std::vector<double>(kMaxSpans + 2, 3000.0));
    const ProjectInput before = model.Snapshot();
    EXPECT_EQ(AddSpan(model, 3000), -1);
    EXPECT_TRUE(model.Snapshot() == before);
    EXPECT_EQ(model.ResultsValid, 1);
}

TEST(DeleteSpans, TakesTheSupportRightOfEachSpanAndKeepsTheEndSupport) {
    struct Case {
        const char* name;
        std::vector<int> spans;
        std::vector<double> lengths;
        std::vector<double> widths;
    };
    // Spans 1..3 of 1000, 2000, 3000 mm; supports 0..3 of 60, 70, 80, 90 mm (90 the end support).
    const Case cases[] = {
        {"first", {1}, {100, 2000, 3000, 200}, {60, 80, 90}},
        {"middle", {2}, {100, 1000, 3000, 200}, {60, 70, 90}},
        {"last", {3}, {100, 1000, 2000, 200}, {60, 70, 90}},
        {"last two", {3, 2}, {100, 1000, 200}, {60, 90}},
    };
    for (const Case& c : cases) {
        KAIKKI_data model("kirvos");
        SetStructure(model, {100, 1000, 2000, 3000, 200}, {}, {{60}, {70}, {80}, {90, 1}});
        ASSERT_EQ(DeleteSpans(model, c.spans), 0) << c.name;
        EXPECT_EQ(Lengths(model), c.lengths) << c.name;
        EXPECT_EQ(Widths(model), c.widths) << c.name;
        EXPECT_EQ(model.Supports.Int(model.Supports.Count() - 1, 0), 1) << c.name;
        ExpectStructureChanged(model);
    }
}

TEST(DeleteSpans, KeepsOneSpanAndFitsTheLoads) {
    KAIKKI_data model("kirvos");
    SetStructure(model, {0, 4000, 4000, 0});
    AddSurfaceLoad(model, 2, -1000, 500);  // on span 2, measured from the end support
    AddSurfaceLoad(model, 0, 0, 8000);
    const ProjectInput before = model.Snapshot();
    EXPECT_EQ(DeleteSpans(model, {1, 2}), -1);
    EXPECT_TRUE(model.Snapshot() == before);

    ASSERT_EQ(DeleteSpans(model, {2}), 0);
    EXPECT_EQ(Lengths(model), (std::vector<double>{0, 4000, 0}));
    // The load on the deleted span has gone with it; the long load ends at the new end.
    ASSERT_EQ(model.Loads.Count(), 1);
    EXPECT_EQ(model.Loads.Real(0, KuormaVektori::kLength), 4000);
}

// A joint stored by the span joints window survives a change of the span's length that it still
// fits: both follow one rule.
TEST(SpanJoints, AJointStoredIsKeptByALengthItFits) {
    KAIKKI_data model("kirvos");
    SetStructure(model, {0, 3000, 3000, 3000, 0});
    SupportEdit edit;
    edit.JointType = 1;
    edit.P1 = 2400;
    edit.P2 = 400;
    ASSERT_EQ(StoreSpanJoints(model, {2}, edit).span, -1);
    ChangeSpanLengths(model, {2}, 2601);
    EXPECT_EQ(model.Spans.Int(2, 1), 1);
    ChangeSpanLengths(model, {2}, 2600);
    EXPECT_EQ(model.Spans.Int(2, 1), 0);
}

// Loads keep their span and their distance from its left support when spans are deleted, added
// or lengthened and cantilevers change; a load on a deleted span goes, and is named.
TEST(StructureChanges, KeepLoadsOnTheirSpans) {
    struct Load {
        int type;  // 0 surface (500 mm long), 1 point
        int support;
        double x1;
    };
    struct Kept {
        int support;
        double x1;
    };
    struct Case {
        const char* name;
        std::function<void(KAIKKI_data&, RemovedLoads&)> change;
        std::vector<Kept> kept;    // the loads left, in table order
        std::vector<int> removed;  // supports the removed loads were measured from
    };
    // Spans 1..3 of 5000, 6000, 4000 mm, a 300 mm right cantilever; supports A..D at 0, 5000, 11000,
    // 15000 mm.
    const std::vector<Load> loads = {
        {1, 1, 3000},   // span 2, 3000 mm from B
        {0, 0, 7000},   // span 2, 2000 mm from B, measured from A
        {1, 1, -1000},  // span 1, measured from B
        {0, 3, 100},    // right cantilever, from D
        {1, 2, -1000},  // span 3 measured from C (1000 mm left of it: span 2)
    };
    const Case cases[] = {
        {"span 1 deleted",
         [](KAIKKI_data& m, RemovedLoads& r) { ASSERT_EQ(DeleteSpans(m, {1}, &r), 0); },
         {{0, 3000}, {0, 2000}, {2, 100}, {1, -1000}},
         {1}},
        {"span 2 deleted",
         [](KAIKKI_data& m, RemovedLoads& r) { ASSERT_EQ(DeleteSpans(m, {2}, &r), 0); },
         {{1, -1000}, {2, 100}},
         {1, 0, 2}},
        {"span added",
         [](KAIKKI_data& m, RemovedLoads& r) { ASSERT_EQ(AddSpan(m, 2000, &r), 4); },
         {{1, 3000}, {0, 7000}, {1, -1000}, {4, 100}, {2, -1000}},
         {}},
        {"span 1 lengthened (B, C and D keep their loads)",
         [](KAIKKI_data& m, RemovedLoads& r) { ChangeSpanLengths(m, {1}, 5500, &r); },
         {{1, 3000}, {0, 7500}, {1, -1000}, {3, 100}, {2, -1000}},
         {}},
        {"right cantilever removed",
         [](KAIKKI_data& m, RemovedLoads& r) { ChangeCantilevers(m, 0, 0, &r); },
         {{1, 3000}, {0, 7000}, {1, -1000}, {2, -1000}},
         {3}},
    };
    for (const Case& c : cases) {
        KAIKKI_data model("kirvos");
        SetStructure(model, {0, 5000, 6000, 4000, 300});
        for (const Load& l : loads) {
            model.Loads.Add({" "}, {l.x1, l.type == 0 ? 500.0 : 0.0, 1.0, l.type == 0 ? 1.0 : 0.0, l.type == 0 ? 0.0 : 50.0},
                            {0, l.type, l.support, 0, 0});
        }
        RemovedLoads removed;
        c.change(model, removed);
        std::vector<std::pair<int, double>> got, want;
        for (int i = 0; i < model.Loads.Count(); ++i) {
            got.emplace_back(model.Loads.Int(i, KuormaVektori::kSupport), model.Loads.Real(i, KuormaVektori::kX1));
        }
        for (const Kept& k : c.kept) want.emplace_back(k.support, k.x1);
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.name;
        std::vector<int> removedSupports;
        for (const RemovedLoad& r : removed) removedSupports.push_back(r.Support);
        std::sort(removedSupports.begin(), removedSupports.end());
        std::vector<int> wantRemoved = c.removed;
        std::sort(wantRemoved.begin(), wantRemoved.end());
        EXPECT_EQ(removedSupports, wantRemoved) << c.name;
    }
}

TEST(ChangeCantilevers, SetsBothEndsAndFitsTheLoads) {
    KAIKKI_data model("kirvos");
    SetStructure(model, {600, 4000, 0});
    AddSurfaceLoad(model, 0, -600, 4600);                                  // over the left cantilever and the span
    model.Loads.Add({" "}, {-500, 0.0, 2.0, 0.0, 50.0}, {0, 1, 0, 0, 0});  // point load on the cantilever
    ChangeCantilevers(model, 0, 250);
    EXPECT_EQ(Lengths(model), (std::vector<double>{0, 4000, 250}));
    // The point load is no longer on the sheeting; the surface load starts at the sheeting's start.
    ASSERT_EQ(model.Loads.Count(), 1);
    EXPECT_EQ(model.Loads.Real(0, KuormaVektori::kX1), 0);
    EXPECT_EQ(model.Loads.Real(0, KuormaVektori::kLength), 4000);
    ExpectStructureChanged(model);
}

TEST(StoreSupportEdit, JointsGoOnInnerSupportsOnlyAndTakeThePiece) {
    KAIKKI_data model("kirvos");
    SetStructure(model, {0, 4000, 4000, 4000, 0}, {}, {{100, 1}, {100, 2, 900}, {100, 0}, {100, 1}});
    SupportEdit edit;
    edit.Width = 150;
    edit.JointType = 5;
    edit.P1 = 600;
    edit.P2 = 400;
    edit.P3 = 0;
    const SupportEditOutcome outcome = StoreSupportEdit(model, {0, 1, 2, 3}, edit);
    EXPECT_EQ(Widths(model), (std::vector<double>{150, 150, 150, 150}));
    const int joints[] = {0, 5, 5, 0};
    const int pieces[] = {1, 0, 0, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(model.Supports.Int(k, 1), joints[k]) << k;
        EXPECT_EQ(model.Supports.Int(k, 0), pieces[k]) << k;
        EXPECT_EQ(model.Supports.Real(k, 2), joints[k] ? 600 : 0) << k;
    }
    EXPECT_EQ(model.Supports.Real(1, 1), 0);  // the long piece's length went with the piece
    EXPECT_EQ(outcome.jointsNotStored, (std::vector<int>{0, 3}));
    EXPECT_EQ(outcome.piecesRemoved, (std::vector<int>{1}));
    ExpectStructureChanged(model);
}

TEST(StoreSupportEdit, ChangesOnlyWhatTheEditSets) {
    KAIKKI_data model("kirvos");
    SetStructure(model, {0, 4000, 4000, 0}, {}, {{100}, {100, 2, 900, {3, 0.2}}, {100}});
    SupportEdit width;
    width.Width = 200;
    StoreSupportEdit(model, {1}, width);
    EXPECT_EQ(model.Supports.Line(1), "Tuki;0;3;0;0;0;200.000;0.000;0.200;0.000;0.000");

    // A long piece over an inner support with a joint gives way to the joint.
    SupportEdit piece;
    piece.PieceType = 2;
    piece.PieceLength = 1200;
    const SupportEditOutcome outcome = StoreSupportEdit(model, {0, 1}, piece);
    EXPECT_EQ(model.Supports.Line(0), "Tuki;2;0;0;0;0;100.000;1200.000;0.000;0.000;0.000");
    EXPECT_EQ(model.Supports.Line(1), "Tuki;0;3;0;0;0;200.000;0.000;0.200;0.000;0.000");
    EXPECT_EQ(outcome.piecesRemoved, (std::vector<int>{1}));

    // A short piece has no length of its own.
    SupportEdit shortPiece;
    shortPiece.PieceType = 1;
    shortPiece.PieceLength = 0;
    StoreSupportEdit(model, {0}, shortPiece);
    EXPECT_EQ(model.Supports.Line(0), "Tuki;1;0;0;0;0;100.000;0.000;0.000;0.000;0.000");
}

TEST(SpanJoints, RefusalRules) {
    struct Case {
        const char* name;
        std::vector<double> lengths;
        std::vector<Joint> spanJoints;
        std::vector<Support> supports;
        int span;
        Joint joint;
        SpanJointRefusal expected;
    };
    const Joint typeOne{1, 600, 150};
    const Joint overlap{1, 300};
    const Case cases[] = {
        {"a single span", {0, 6000, 0}, {}, {}, 1, typeOne, SpanJointRefusal::TooFewSpans},
        {"first of two spans", {0, 6000, 6000, 0}, {}, {}, 1, typeOne, SpanJointRefusal::None},
        {"second of two, the first jointed",
         {0, 6000, 6000, 0},
         {{}, typeOne},
         {},
         2,
         typeOne,
         SpanJointRefusal::ClosedOnBothSides},
        {"first of two, the support between jointed",
         {0, 6000, 6000, 0},
         {},
         {{}, {50, 0, 0, overlap}},
         1,
         typeOne,
         SpanJointRefusal::ClosedOnBothSides},
        {"middle of three, one side jointed",
         {0, 6000, 6000, 6000, 0},
         {},
         {{}, {50, 0, 0, overlap}},
         2,
         typeOne,
         SpanJointRefusal::None},
        {"middle of three, both supports jointed",
         {0, 6000, 6000, 6000, 0},
         {},
         {{}, {50, 0, 0, overlap}, {50, 0, 0, overlap}},
         2,
         typeOne,
         SpanJointRefusal::ClosedOnBothSides},
        {"middle of three, both neighbours jointed",
         {0, 6000, 6000, 6000, 0},
         {{}, typeOne, {}, typeOne},
         {},
         2,
         typeOne,
         SpanJointRefusal::ClosedOnBothSides},
        {"removing a joint from a closed span", {0, 6000, 0}, {}, {}, 1, {0}, SpanJointRefusal::None},
        {"P1 + P2 / 2 reaches the span", {0, 2500, 6000, 0}, {}, {}, 1, {1, 2400, 400}, SpanJointRefusal::DoesNotFit},
        {"P1 + P2 / 2 inside the span", {0, 2500, 6000, 0}, {}, {}, 1, {1, 2200, 400}, SpanJointRefusal::None},
        {"type 2 reaches the span", {0, 2500, 6000, 0}, {}, {}, 1, {2, 2400, 200}, SpanJointRefusal::DoesNotFit},
        {"type 3 reaches the span", {0, 2500, 6000, 0}, {}, {}, 1, {3, 1000, 1300, 200}, SpanJointRefusal::DoesNotFit},
        {"type 3 inside the span", {0, 2500, 6000, 0}, {}, {}, 1, {3, 1000, 1299, 200}, SpanJointRefusal::None},
    };
    for (const Case& c : cases) {
        KAIKKI_data model("kirvos");
        SetStructure(model, c.lengths, c.spanJoints, c.supports);
        EXPECT_EQ(SpanJointRefusalFor(model, c.span, c.joint.type, c.joint.p1, c.joint.p2, c.joint.p3), c.expected)
            << c.name;
    }
}

TEST(SpanJoints, StoredAllOrNothingInListOrder) {
    KAIKKI_data model("kirvos");
    SetStructure(model, {0, 6000, 6000, 0});
    SupportEdit edit;
    edit.JointType = 2;
    edit.P1 = 600;
    edit.P2 = 150;
    edit.P3 = 0;
    // Span 1 takes the joint, and then closes span 2 on its left.
    const ProjectInput before = model.Snapshot();
    SpanJointOutcome outcome = StoreSpanJoints(model, {1, 2}, edit);
    EXPECT_EQ(outcome.span, 2);
    EXPECT_EQ(outcome.refusal, SpanJointRefusal::ClosedOnBothSides);
    EXPECT_TRUE(model.Snapshot() == before);
    EXPECT_EQ(model.ResultsValid, 1);

    outcome = StoreSpanJoints(model, {1, 0, 3}, edit);  // the cantilevers are skipped
    EXPECT_EQ(outcome.span, -1);
    EXPECT_EQ(model.Spans.Line(1), "Aukko;0;2;0;0;0;6000.000;0.000;600.000;150.000;0.000");
    ExpectStructureChanged(model);

    SupportEdit none;
    none.JointType = 0;
    none.P1 = none.P2 = none.P3 = 0;
    EXPECT_EQ(StoreSpanJoints(model, {1, 2}, none).span, -1);
    EXPECT_EQ(model.Spans.Int(1, 1), 0);
}

}  // namespace
}  // namespace kirvos
