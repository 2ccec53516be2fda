// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/structure_edits.h"

#include <algorithm>

namespace kirvos {

namespace {

// Field numbers of span and support records.
constexpr int kLength = 0;       // real 0 of a span: its length, mm
constexpr int kJoint = 1;        // integer 1 of both: the joint type
constexpr int kP1 = 2;           // reals 2 to 4 of both: joint parameters P1 to P3
constexpr int kPiece = 0;        // integer 0 of a support: support piece type
constexpr int kWidth = 0;        // real 0 of a support: its width, mm
constexpr int kPieceLength = 1;  // real 1 of a support: length of a long piece, mm

constexpr int kLongPiece = 2;

// After every change of the structure: the sheet layout no longer belongs to it, and neither do
// the results.
void StructureChanged(KAIKKI_data& model) {
    model.SheetParts.Clear();
    model.InputChanged();
}

bool IsSpan(const JanneVektori& spans, int record) { return record >= 1 && record <= spans.Count() - 2; }

// The listed span records that are spans, each once, ascending.
std::vector<int> SpanRecords(const JanneVektori& spans, std::vector<int> records) {
    std::erase_if(records, [&](int r) { return !IsSpan(spans, r); });
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

void SetJoint(DOFvektori& table, int record, int type, double p1, double p2, double p3) {
    table.SetInt(record, kJoint, type);
    table.SetReal(record, kP1, p1);
    table.SetReal(record, kP1 + 1, p2);
    table.SetReal(record, kP1 + 2, p3);
}

bool HasJoint(const DOFvektori& table, int record) { return table.Int(record, kJoint) > 0; }

// Appends a copy of record (a span or support record: 1 text, 5 integers, 5 reals).
void Append(DOFvektori& table, const DOFalkio& record) {
    const char* text[1] = {record.Text(0)};
    double reals[5];
    int ints[5];
    for (int f = 0; f < 5; ++f) {
        reals[f] = record.Real(f);
        ints[f] = record.Int(f);
    }
    table.Add(text, reals, ints);
}

// Where a load stands on the sheeting: the span record its start lies on, the support it is
// measured from when that is one of the record's own supports (else the record's left support), and
// the distances of the start from that support and from the record's left support (the first
// support for the left cantilever), mm.
struct LoadPlace {
    int record = -1;  // -1: the load starts off the sheeting (left to FitLoadsToGeometry)
    int anchor = -1;
    double anchorOffset = 0.0;
    double leftOffset = 0.0;
};

int LeftSupport(int record) { return record > 0 ? record - 1 : 0; }

std::vector<LoadPlace> PlaceLoads(const KuormaVektori& loads, const JanneVektori& spans) {
    std::vector<LoadPlace> places(loads.Count());
    const double total = spans.TotalLength();
    const int last = spans.Count() - 1;
    for (int i = 0; i < loads.Count(); ++i) {
        const int support = loads.Int(i, KuormaVektori::kSupport);
        if (support < 0 || support >= spans.SupportCount()) continue;
        const double s = loads.StartPosition(i, spans);
        if (s < 0.0 || s > total) continue;
        // Record j ends at support j; the right cantilever at the end of the sheeting.
        int record = 0;
        while (record < last && s >= spans.SupportPosition(record)) ++record;
        LoadPlace& place = places[i];
        place.record = record;
        place.leftOffset = s - spans.SupportPosition(LeftSupport(record));
        const bool ownSupport = support == LeftSupport(record) || (record < last && support == record);
        place.anchor = ownSupport ? support : LeftSupport(record);
        // Measured from one of its own supports, the load keeps its X1 exactly.
        place.anchorOffset = ownSupport ? loads.Real(i, KuormaVektori::kX1) : s - spans.SupportPosition(place.anchor);
    }
    return places;
}

// Puts every load back on its place after the spans changed: span record j is now recordMap[j] (-1
// deleted), support k is now supportMap[k] (-1 gone). Loads on deleted spans are removed, then the
// loads are fitted to the new geometry; the removed loads are added to `removed`.
void KeepLoadsInPlace(KAIKKI_data& model, const std::vector<LoadPlace>& places, const std::vector<int>& recordMap,
                      const std::vector<int>& supportMap, RemovedLoads* removed) {
    KuormaVektori& loads = model.Loads;
    const JanneVektori& spans = model.Spans;
    auto describe = [](const KuormaVektori& table, int i) {
        return RemovedLoad{table.Int(i, KuormaVektori::kKind), table.Int(i, KuormaVektori::kType),
                           table.Int(i, KuormaVektori::kSupport), table.Real(i, KuormaVektori::kX1),
                           table.Real(i, KuormaVektori::kValue1)};
    };
    auto newSupport = [&](int k) { return k >= 0 && k < static_cast<int>(supportMap.size()) ? supportMap[k] : -1; };
    RemovedLoads gone;  // in reverse table order
    for (int i = loads.Count() - 1; i >= 0; --i) {
        const LoadPlace& place = places[i];
        if (place.record < 0) continue;
        const int reference = newSupport(loads.Int(i, KuormaVektori::kSupport));
        // A load standing right on a support that is still there stays on it.
        if (loads.Real(i, KuormaVektori::kX1) == 0.0 && reference >= 0) {
            loads.SetInt(i, KuormaVektori::kSupport, reference);
            continue;
        }
        const int record = recordMap[place.record];
        if (record < 0) {
            gone.push_back(describe(loads, i));
            loads.Remove(i);
            continue;
        }
        const int anchor = newSupport(place.anchor);
        const double position = anchor >= 0 ? spans.SupportPosition(anchor) + place.anchorOffset
                                            : spans.SupportPosition(LeftSupport(record)) + place.leftOffset;
        const int measuredFrom = reference >= 0 ? reference : LeftSupport(record);
        loads.SetInt(i, KuormaVektori::kSupport, measuredFrom);
        loads.SetReal(i, KuormaVektori::kX1, anchor >= 0 && anchor == measuredFrom
                                                 ? place.anchorOffset
                                                 : position - spans.SupportPosition(measuredFrom));
    }
    const KuormaVektori before = loads;
    std::vector<int> fitted;
    loads.FitLoadsToGeometry(spans, &fitted);
    if (removed == nullptr) return;
    // Listed in table order.
    removed->insert(removed->end(), gone.rbegin(), gone.rend());
    for (auto it = fitted.rbegin(); it != fitted.rend(); ++it) removed->push_back(describe(before, *it));
}

std::vector<int> Identity(int count) {
    std::vector<int> map(std::max(count, 0));
    for (int i = 0; i < count; ++i) map[i] = i;
    return map;
}

}  // namespace

bool SpanJointKeepsFitting(int type, double p1, double p2, double p3, double length) {
    switch (type) {
    case 1:
    case 2: return p1 + p2 / 2 < length;
    case 3: return p1 + p2 + p3 < length;
    default: return true;
    }
}

void ChangeSpanLengths(KAIKKI_data& model, const std::vector<int>& spans, double length, RemovedLoads* removed) {
    const std::vector<LoadPlace> places = PlaceLoads(model.Loads, model.Spans);
    JanneVektori& table = model.Spans;
    for (int record : SpanRecords(table, spans)) {
        table.SetReal(record, kLength, length);
        const int type = table.Int(record, kJoint);
        if (!SpanJointKeepsFitting(type, table.Real(record, kP1), table.Real(record, kP1 + 1),
                                   table.Real(record, kP1 + 2), length)) {
            SetJoint(table, record, 0, 0.0, 0.0, 0.0);
        }
    }
    KeepLoadsInPlace(model, places, Identity(table.Count()), Identity(table.SupportCount()), removed);
    StructureChanged(model);
}

int AddSpan(KAIKKI_data& model, double length, RemovedLoads* removed) {
    JanneVektori& spans = model.Spans;
    TukiVektori& supports = model.Supports;
    if (spans.Count() < 2 || supports.Count() < 1 || spans.Count() - 2 >= kMaxSpans) return -1;
    // The right cantilever and the end support move one place on; the new support sits where the
    // end support was.
    const std::vector<LoadPlace> places = PlaceLoads(model.Loads, spans);
    std::vector<int> recordMap = Identity(spans.Count());
    recordMap.back() = spans.Count();
    std::vector<int> supportMap = Identity(spans.SupportCount());
    supportMap.back() = spans.SupportCount();

    const DOFalkio rightCantilever = *spans.Record(spans.Count() - 1);
    const DOFalkio endSupport = *supports.Record(supports.Count() - 1);
    // The new support is as wide as the one left of the span it follows.
    const double width = supports.Count() >= 2 ? supports.Real(supports.Count() - 2, kWidth) : endSupport.Real(kWidth);
    spans.Remove(spans.Count() - 1);
    const int newSpan = spans.Add({"Aukko"}, {length, 0.0, 0.0, 0.0, 0.0}, {0, 0, 0, 0, 0});
    Append(spans, rightCantilever);
    supports.Remove(supports.Count() - 1);
    supports.Add({"Tuki"}, {width, 0.0, 0.0, 0.0, 0.0}, {0, 0, 0, 0, 0});
    Append(supports, endSupport);

    spans.SelectedSpan = newSpan;
    KeepLoadsInPlace(model, places, recordMap, supportMap, removed);
    StructureChanged(model);
    return newSpan;
}

int DeleteSpans(KAIKKI_data& model, const std::vector<int>& spans, RemovedLoads* removed) {
    JanneVektori& table = model.Spans;
    TukiVektori& supports = model.Supports;
    const std::vector<int> records = SpanRecords(table, spans);
    if (records.empty() || static_cast<int>(records.size()) >= table.Count() - 2 || supports.Count() < 1) return -1;

    // Span record r goes with support r at its right end; the others close up.
    const std::vector<LoadPlace> places = PlaceLoads(model.Loads, table);
    std::vector<int> recordMap(table.Count());
    std::vector<int> supportMap(table.SupportCount());
    for (int j = 0, gone = 0; j < table.Count(); ++j) {
        const bool deleted = std::binary_search(records.begin(), records.end(), j);
        recordMap[j] = deleted ? -1 : j - gone;
        if (j < table.SupportCount()) supportMap[j] = deleted ? -1 : j - gone;
        if (deleted) ++gone;
    }

    // The end support keeps its data whichever supports go.
    const DOFalkio endSupport = *supports.Record(supports.Count() - 1);
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        table.Remove(*it);
        // Support k lies at the right end of span record k.
        supports.Remove(*it);
    }
    supports.Remove(supports.Count() - 1);
    Append(supports, endSupport);

    KeepLoadsInPlace(model, places, recordMap, supportMap, removed);
    StructureChanged(model);
    return 0;
}

void ChangeCantilevers(KAIKKI_data& model, double left, double right, RemovedLoads* removed) {
    JanneVektori& spans = model.Spans;
    const std::vector<LoadPlace> places = PlaceLoads(model.Loads, spans);
    if (spans.Count() >= 2) {
        const double leftReals[5] = {left, 0.0, 0.0, 0.0, 0.0};
        const double rightReals[5] = {right, 0.0, 0.0, 0.0, 0.0};
        spans.Change(0, nullptr, leftReals, nullptr);
        spans.Change(spans.Count() - 1, nullptr, rightReals, nullptr);
    }
    // A shorter cantilever may leave some loads off the sheeting.
    KeepLoadsInPlace(model, places, Identity(spans.Count()), Identity(spans.SupportCount()), removed);
    StructureChanged(model);
}

SupportEditOutcome StoreSupportEdit(KAIKKI_data& model, const std::vector<int>& supports, const SupportEdit& edit) {
    TukiVektori& table = model.Supports;
    const TukiVektori before = table;
    SupportEditOutcome outcome;
    for (int k : supports) {
        if (k < 0 || k >= table.Count()) continue;
        if (edit.Width >= 0) table.SetReal(k, kWidth, edit.Width);
        if (edit.PieceType >= 0) {
            table.SetInt(k, kPiece, edit.PieceType);
            // Only a long piece has a length of its own.
            if (edit.PieceType != kLongPiece) {
                table.SetReal(k, kPieceLength, 0.0);
            } else if (edit.PieceLength >= 0) {
                table.SetReal(k, kPieceLength, edit.PieceLength);
            }
        }
        if (edit.JointType >= 0) {
            if (k > 0 && k < table.Count() - 1) {
                SetJoint(table, k, edit.JointType, edit.P1, edit.P2, edit.P3);
            } else if (edit.JointType > 0) {
                outcome.jointsNotStored.push_back(k);
            }
        }
        if (HasJoint(table, k) && table.Int(k, kPiece) > 0) {
            table.SetInt(k, kPiece, 0);
            table.SetReal(k, kPieceLength, 0.0);
            outcome.piecesRemoved.push_back(k);
        }
    }
    // Stored as it was: the sheet layout still belongs to the structure.
    if (!table.SameRecords(before)) StructureChanged(model);
    return outcome;
}

SpanJointRefusal SpanJointRefusalFor(const KAIKKI_data& model, int span, int type, double p1, double p2, double p3) {
    if (type <= 0) return SpanJointRefusal::None;
    const JanneVektori& spans = model.Spans;
    const TukiVektori& supports = model.Supports;
    if (spans.Count() < 4) return SpanJointRefusal::TooFewSpans;
    // Support span - 1 is at the span's left end, support span at its right end.
    const bool closedLeft = span == 1 || HasJoint(supports, span - 1) || HasJoint(spans, span - 1);
    const bool closedRight = span == spans.Count() - 2 || HasJoint(supports, span) || HasJoint(spans, span + 1);
    if (closedLeft && closedRight) return SpanJointRefusal::ClosedOnBothSides;
    if (!SpanJointKeepsFitting(type, p1, p2, p3, spans.Real(span, kLength))) return SpanJointRefusal::DoesNotFit;
    return SpanJointRefusal::None;
}

SpanJointOutcome StoreSpanJoints(KAIKKI_data& model, const std::vector<int>& spans, const SupportEdit& edit) {
    SpanJointOutcome outcome;
    if (edit.JointType < 0) return outcome;
    JanneVektori& table = model.Spans;
    const JanneVektori before = table;
    for (int span : spans) {
        if (!IsSpan(table, span)) continue;
        const SpanJointRefusal refusal = SpanJointRefusalFor(model, span, edit.JointType, edit.P1, edit.P2, edit.P3);
        if (refusal != SpanJointRefusal::None) {
            table = before;
            outcome.span = span;
            outcome.refusal = refusal;
            return outcome;
        }
        SetJoint(table, span, edit.JointType, edit.P1, edit.P2, edit.P3);
    }
    StructureChanged(model);
    return outcome;
}

}  // namespace kirvos
