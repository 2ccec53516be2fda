// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/standard_vector.h"

#include <algorithm>

#include "project/factor_ranges.h"
#include "records/field_parsing.h"

namespace kirvos {

namespace {
constexpr int kAnnexListGroup = 11;   // + standard index
constexpr int kGridGroup = 1;         // + base, rows 1 to 3
constexpr int kSingle1Group = 11;     // + base
constexpr int kSingle2Group = 21;     // + base
constexpr int kPartialGroup = 31;     // + base: permanent, snow, imposed, wind
constexpr int kSnowPsiGroup = 41;     // + base
constexpr int kWindPsiGroup = 42;     // + base
constexpr int kImposedCountGroup = 50;  // + base
constexpr int kSnowPlaceGroup = 61;   // + base
constexpr int kImposedCategories = 10;

// Factor i of the block in file order (see PartialFactors::Factor); Block is PartialFactors with
// or without const.
template <class Block>
auto& FactorAt(Block& f, int i) {
    i = std::clamp(i, 0, PartialFactors::kCount - 1);
    if (i < 12) return f.FactorGrid[i % 3][i / 3];
    if (i == 12) return f.SingleFactor1;
    if (i == 13) return f.SingleFactor2;
    if (i < 38) {
        const int position = (i - 14) / 4;
        switch ((i - 14) % 4) {
            case 0: return f.PermanentFactors[position];
            case 1: return f.SnowFactors[position];
            case 2: return f.ImposedFactors[position];
            default: return f.WindFactors[position];
        }
    }
    if (i < 44) return (i - 38) % 2 == 0 ? f.SnowPsi[(i - 38) / 2] : f.WindPsi[(i - 38) / 2];
    return f.ImposedPsi[(i - 44) / 3][(i - 44) % 3];
}
}  // namespace

double& PartialFactors::Factor(int i) { return FactorAt(*this, i); }

const double& PartialFactors::Factor(int i) const { return FactorAt(*this, i); }

bool NormiVektori::GroupLine(int group, int n, std::string& buffer) const {
    if (n < 1 || n > LineCount(group)) return false;
    Line(group, n, buffer);
    return true;
}

bool NormiVektori::StandardName(int n, std::string& buffer) const { return GroupLine(1, n, buffer); }

int NormiVektori::AnnexCount(int standard) const { return LineCount(kAnnexListGroup + standard); }

bool NormiVektori::AnnexName(int standard, int n, std::string& buffer) const {
    return GroupLine(kAnnexListGroup + standard, n, buffer);
}

void NormiVektori::ReadRow(int group, int n, int count, double* work) const {
    std::string line;
    if (!GroupLine(group, n, line)) return;
    int map[7] = {count, kFieldReal, kFieldReal, kFieldReal, kFieldReal, kFieldReal, kFieldReal};
    // A row that stops early keeps, in its unread places, what the previous row left there.
    ParseFields(';', line, map, nullptr, work, nullptr);
}

int NormiVektori::SelectStandard(int standard, int annex, RefusedFactor* refused) {
    const int base = 100 * (standard + 1);
    if (standard == 0) annex = 0;
    const int n = annex + 1;
    if (n < 1 || n > LineCount(kAnnexListGroup + standard)) return kStandardNotListed;

    // Read into a copy: the factors are taken over only when every one lies in its range.
    PartialFactors f = *this;
    // One work array serves every row, in group order, and is never cleared between rows.
    double work[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    std::string line;
    auto readInto = [&](int group, int count, double* target) {
        if (!GroupLine(group, n, line)) return;  // a missing row keeps the values in place
        ReadRow(group, n, count, work);
        std::copy(work, work + count, target);
    };

    for (int row = 0; row < 3; ++row) readInto(base + kGridGroup + row, 4, f.FactorGrid[row]);

    // A single factor that is no number, or outside its range, keeps its value.
    const FactorRange single = FactorKindRange(FactorKind::Material);
    double value = 0.0;
    if (GroupLine(base + kSingle1Group, n, line) && ParseNumber(line, value, single.min, single.max) == 0)
        f.SingleFactor1 = value;
    if (GroupLine(base + kSingle2Group, n, line) && ParseNumber(line, value, single.min, single.max) == 0)
        f.SingleFactor2 = value;

    readInto(base + kPartialGroup, 6, f.PermanentFactors);
    readInto(base + kPartialGroup + 1, 6, f.SnowFactors);
    readInto(base + kPartialGroup + 2, 6, f.ImposedFactors);
    readInto(base + kPartialGroup + 3, 6, f.WindFactors);
    readInto(base + kSnowPsiGroup, 3, f.SnowPsi);
    readInto(base + kWindPsiGroup, 3, f.WindPsi);

    // Categories the file does not give repeat the row read before them.
    const int categories = LineCount(base + kImposedCountGroup);
    for (int i = 1; i <= kImposedCategories; ++i) {
        const int group = base + kImposedCountGroup + i;
        if (i <= categories && LineCount(group) >= n) ReadRow(group, n, 3, work);
        std::copy(work, work + 3, f.ImposedPsi[i - 1]);
    }

    if (const int bad = FirstFactorOutOfRange(f); bad >= 0) {
        if (refused != nullptr) *refused = {bad, f.Factor(bad)};
        return kStandardFactorsRefused;
    }
    static_cast<PartialFactors&>(*this) = f;
    return 0;
}

bool NormiVektori::SnowPlaceFileName(int standard, int annex, std::string& buffer) const {
    if (standard == 0) annex = 0;
    if (AnnexCount(standard) < annex + 1) return false;
    return GroupLine(100 * standard + 100 + kSnowPlaceGroup, annex + 1, buffer);
}

}  // namespace kirvos
