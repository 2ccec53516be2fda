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

}  // namespace

bool SpanJointKeepsFitting(int type, double p1, double p2, double p3, double length) {
    switch (type) {
    case 1:
    case 2: return p1 + p2 < length;
    case 3: return p1 + p2 + 2 * p3 < length;
    default: return true;
    }
}

void ChangeSpanLengths(KAIKKI_data& model, const std::vector<int>& spans, double length) {
    JanneVektori& table = model.Spans;
    for (int record : SpanRecords(table, spans)) {
        table.SetReal(record, kLength, length);
        const int type = table.Int(record, kJoint);
        if (!SpanJointKeepsFitting(type, table.Real(record, kP1), table.Real(record, kP1 + 1),
                                   table.Real(record, kP1 + 2), length)) {
            SetJoint(table, record, 0, 0.0, 0.0, 0.0);
        }
    }
    model.Loads.FitLoadsToGeometry(table);
    StructureChanged(model);
}

int AddSpan(KAIKKI_data& model, double length) {
    JanneVektori& spans = model.Spans;
    TukiVektori& supports = model.Supports;
    if (spans.Count() < 2 || supports.Count() < 1 || spans.Count() - 2 >= kMaxSpans) return -1;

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
    model.Loads.FitLoadsToGeometry(spans);
    StructureChanged(model);
    return newSpan;
}

int DeleteSpans(KAIKKI_data& model, const std::vector<int>& spans) {
    JanneVektori& table = model.Spans;
    TukiVektori& supports = model.Supports;
    const std::vector<int> records = SpanRecords(table, spans);
    if (records.empty() || static_cast<int>(records.size()) >= table.Count() - 2 || supports.Count() < 1) return -1;

    // The end support keeps its data whichever supports go.
    const DOFalkio endSupport = *supports.Record(supports.Count() - 1);
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        table.Remove(*it);
        // Support k lies at the right end of span record k.
        supports.Remove(*it);
    }
    supports.Remove(supports.Count() - 1);
    Append(supports, endSupport);

    model.Loads.FitLoadsToGeometry(table);
    StructureChanged(model);
    return 0;
}

void ChangeCantilevers(KAIKKI_data& model, double left, double right) {
    JanneVektori& spans = model.Spans;
    if (spans.Count() >= 2) {
        const double leftReals[5] = {left, 0.0, 0.0, 0.0, 0.0};
        const double rightReals[5] = {right, 0.0, 0.0, 0.0, 0.0};
        spans.Change(0, nullptr, leftReals, nullptr);
        spans.Change(spans.Count() - 1, nullptr, rightReals, nullptr);
    }
    // Loads are measured from supports: a shorter cantilever may leave some of them off the sheeting.
    model.Loads.FitLoadsToGeometry(spans);
    StructureChanged(model);
}

SupportEditOutcome StoreSupportEdit(KAIKKI_data& model, const std::vector<int>& supports, const SupportEdit& edit) {
    TukiVektori& table = model.Supports;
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
    StructureChanged(model);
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
    const double length = spans.Real(span, kLength);
    const double reach = type == 3 ? p1 + p2 + p3 : p1 + p2 / 2;
    if (reach >= length) return SpanJointRefusal::DoesNotFit;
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
