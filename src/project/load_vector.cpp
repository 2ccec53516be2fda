// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/load_vector.h"

#include "project/record_order.h"
#include "project/span_vector.h"

namespace kirvos {

namespace {
// Kinds run from 0 to 6, so the loop in LoadDrawItems visits each kind once when asked for all of
// them.
constexpr int kKindCount = 7;  // permanent, snow, imposed and four wind cases
}

KuormaVektori::KuormaVektori(int capacity, int increment) : DOFvektori(capacity, increment) {
    // One text, five integers and five reals per record, matching the field numbers the class
    // declares.
    DefineFields(1, 5, 5);
}

// The predicate holds for each record whose key is at most the new one; e.g. a new (1 snow, 0
// surface) among (0,0), (1,0), (1,1) goes to position 2, after the existing snow surface load and
// before the snow point load.
int KuormaVektori::InsertPosition(const DOFalkio& record) const {
    const int kind = record.Int(kKind);
    const int type = record.Int(kType);
    return AfterLastNotAbove(Count(), [&](int i) {
        const int k = Int(i, kKind);
        return k < kind || (k == kind && Int(i, kType) <= type);
    });
}

int KuormaVektori::CountLoads(int kind, int type) const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Int(i, kKind) == kind && (type < 0 || Int(i, kType) == type)) ++n;
    return n;
}

int KuormaVektori::FirstLoad(int kind, int type) const {
    for (int i = 0; i < Count(); ++i)
        if (Int(i, kKind) == kind && (type < 0 || Int(i, kType) == type)) return i;
    return -1;
}

// Compares Value1 and Value2 exactly; a point load holds Value2 0, so it counts as uniform only
// when its F is 0 too.
int KuormaVektori::CountUniformLoads(int kind) const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Int(i, kKind) == kind && Real(i, kValue1) == Real(i, kValue2)) ++n;
    return n;
}

// Kinds 3 to 6 map to wind cases 0 to 3; with WindCaseCount 2, kind 5 (case 2) has no value
// whatever its coefficient. Kinds below 0 or above 6 give false.
bool KuormaVektori::HasBasicValue(int kind) const {
    switch (kind) {
        case 0: return DeadLoad != 0.0;
        case 1: return SnowLoad * SnowShapeFactor != 0.0;
        case 2: return ImposedLoad != 0.0;
        default: {
            const int windCase = kind - 3;
            return windCase >= 0 && windCase < 4 && windCase < WindCaseCount &&
                   WindLoad * WindCoefficients[windCase] != 0.0;
        }
    }
}

// E.g. snow with a basic value drawn, two uniform records and one varying record gives 1 + 1 + 1 =
// 3 layers; without the varying record it is 2.
int KuormaVektori::LoadDrawItems(int kind) const {
    if (kind < 0) {
        int sum = 0;
        for (int k = 0; k < kKindCount; ++k) sum += LoadDrawItems(k);
        return sum;
    }
    int items = (DrawBasicLoads && HasBasicValue(kind)) ? 1 : 0;
    if (DrawRecordLoads) {
        const int records = CountLoads(kind, -1);
        const int uniform = CountUniformLoads(kind);
        if (uniform > 0) ++items;
        if (records > uniform) ++items;
    }
    return items;
}

double KuormaVektori::StartPosition(int record, const JanneVektori& spans) const {
    return Real(record, kX1) + spans.SupportPosition(Int(record, kSupport));
}

// The loop runs from the last record, so removing one never shifts a record still to be visited,
// and removed gets its indices in descending order. A support index beyond spans.Count() - 2 names
// no support, as supports number one fewer than span records.
void KuormaVektori::FitLoadsToGeometry(const JanneVektori& spans, std::vector<int>* removed) {
    const double total = spans.TotalLength();
    const auto Remove = [&](int record) {
        DOFvektori::Remove(record);
        if (removed != nullptr) removed->push_back(record);
    };
    for (int i = Count() - 1; i >= 0; --i) {
        const int support = Int(i, kSupport);
        if (support < 0 || support > spans.Count() - 2) {
            Remove(i);
            continue;
        }
        // X1 is measured from the load's support; the limits apply to the absolute position, so a
        // load measured from an inner support is judged where it really lies on the sheeting.
        const double s = StartPosition(i, spans);
        const double length = Real(i, kLength);
        const double e = s + length;
        if (Int(i, kType) != 0) {
            if (s < 0.0 || s > total) Remove(i);
            continue;
        }
        // A surface load wholly outside [0, L] (also one that a shorter left cantilever has pushed
        // past the start) has nothing left to carry.
        if (length <= 0.0 || s >= total || e <= 0.0) {
            Remove(i);
            continue;
        }
        // Clip to [0, L], keeping the load linear between its original ends.
        const double q1 = Real(i, kValue1);
        // Both values and both ends are read before any change, so the cut at the end still
        // interpolates along the original load. E.g. s = -200, length 1000, q1 1, q2 2, total 600:
        // the start becomes 0 with Q1 1.2 and length 800, then the end becomes 600 with Q2 1.8 and
        // length 600.
        const double q2 = Real(i, kValue2);
        double start = s;
        if (s < 0.0) {
            start = 0.0;
            // X1 becomes minus the support's position, so StartPosition now returns exactly 0.
            SetReal(i, kX1, -spans.SupportPosition(support));
            SetReal(i, kValue1, q1 + (q2 - q1) * (0.0 - s) / (e - s));
            SetReal(i, kLength, e);
        }
        if (e > total) {
            SetReal(i, kValue2, q1 + (q2 - q1) * (total - s) / (e - s));
            SetReal(i, kLength, total - start);
        }
    }
}

// The first wind coefficient goes back to -0.75 and every other coefficient to 0, the same values
// as the member initialisers.
void KuormaVektori::ResetForNewProject(int standardIndex) {
    Clear();
    ActiveLoad = -1;
    ActiveKind = 0;
    ActiveType = 0;
    WindCaseCount = 1;
    ImposedCategory = 3;
    DeadLoad = 0.0;
    SnowLoad = 0.0;
    SnowShapeFactor = standardIndex != 0 ? 0.8 : 1.0;
    SnowAlternateReduction = 50.0;
    ImposedLoad = 0.0;
    ImposedAlternateReduction = 100.0;
    WindLoad = 0.0;
    for (int i = 0; i < 4; ++i) {
        WindCoefficients[i] = i == 0 ? -0.75 : 0.0;
        WindCoefficients2[i] = 0.0;
        WindCoefficients3[i] = 0.0;
    }
}

}  // namespace kirvos
