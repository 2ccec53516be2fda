// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges of the partial and combination factors: every slot of the factor block belongs to the
// kind its member says, and the block is judged slot by slot against that kind's range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "project/factor_ranges.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

// The kind a slot must have, found from the member the slot addresses (not from its number).
FactorKind KindOfMember(const PartialFactors& f, const double* slot) {
    auto within = [slot](const double* first, std::size_t count) {
        return slot >= first && slot < first + count;
    };
    if (within(&f.FactorGrid[0][0], 12) || slot == &f.SingleFactor1 || slot == &f.SingleFactor2)
        return FactorKind::Material;
    if (within(f.PermanentFactors, 6) || within(f.SnowFactors, 6) || within(f.ImposedFactors, 6) ||
        within(f.WindFactors, 6))
        return FactorKind::Load;
    EXPECT_TRUE(within(f.SnowPsi, 3) || within(f.WindPsi, 3) || within(&f.ImposedPsi[0][0], 30));
    return FactorKind::Combination;
}

TEST(FactorRanges, EverySlotHasTheKindOfItsMember) {
    const PartialFactors f;
    int counts[3] = {};
    for (int i = 0; i < PartialFactors::kCount; ++i) {
        const FactorKind kind = KindOfMember(f, &f.Factor(i));
        EXPECT_EQ(PartialFactorKind(i), kind) << "factor " << i;
        ++counts[static_cast<int>(kind)];
        EXPECT_EQ(PartialFactorIndex(f, &f.Factor(i)), i);
    }
    EXPECT_EQ(PartialFactorIndex(f, &f.ImposedPsi[9][2]), 73);
    EXPECT_EQ(PartialFactorIndex(f, &f.FactorGrid[1][0]), 1);
    const double other = 1.0;
    EXPECT_EQ(PartialFactorIndex(f, &other), -1);
    EXPECT_EQ(counts[0], 14);  // 12 grid cells and the two single factors
    EXPECT_EQ(counts[1], 24);  // four loads, six factors each
    EXPECT_EQ(counts[2], 36);  // snow, wind and ten imposed-load categories, three factors each
}

TEST(FactorRanges, BoundsOfEachKind) {
    struct Case {
        FactorKind kind;
        double value;
        bool admitted;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {FactorKind::Material, 0.1, true},      {FactorKind::Material, 0.0999, false},
        {FactorKind::Material, 0.0, false},     {FactorKind::Material, -1.0, false},
        {FactorKind::Material, 10.0, true},     {FactorKind::Material, 10.001, false},
        {FactorKind::Load, 0.0, true},          {FactorKind::Load, -0.01, false},
        {FactorKind::Load, 10.0, true},         {FactorKind::Load, 10.01, false},
        {FactorKind::Combination, 0.0, true},   {FactorKind::Combination, -0.5, false},
        {FactorKind::Combination, 10.0, true},  {FactorKind::Combination, 11.0, false},
        {FactorKind::Material, nan, false},     {FactorKind::Load, nan, false},
        {FactorKind::Combination, std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FactorKindRange(c.kind).Contains(c.value), c.admitted)
            << "kind " << static_cast<int>(c.kind) << " value " << c.value;
    }
}

TEST(FactorRanges, FirstFactorOutOfRangeInFileOrder) {
    PartialFactors f;
    EXPECT_EQ(FirstFactorOutOfRange(f), -1);

    f.SnowFactors[0] = 0.0;  // a favourable factor of 0 is admitted
    f.ImposedPsi[9][2] = 0.0;
    EXPECT_EQ(FirstFactorOutOfRange(f), -1);

    f.ImposedPsi[4][1] = std::nan("");
    EXPECT_EQ(FirstFactorOutOfRange(f), 44 + 4 * 3 + 1);
    f.WindFactors[5] = 12.0;  // earlier in the file than the combination factors
    EXPECT_EQ(FirstFactorOutOfRange(f), 14 + 5 * 4 + 3);
    f.FactorGrid[2][1] = 0.0;  // a material factor may not be 0
    EXPECT_EQ(FirstFactorOutOfRange(f), 1 * 3 + 2);
    EXPECT_EQ(&f.Factor(FirstFactorOutOfRange(f)), &f.FactorGrid[2][1]);
}

// The shipped standards file gives every standard and annex factors the program admits.
TEST(FactorRanges, ShippedStandardsLieInTheirRanges) {
    KAIKKI_data model(std::string(KIRVOS_DATA_DIR) + "/kirvos");
    NormiVektori& standards = model.Standards;
    ASSERT_GT(standards.StandardCount(), 0);
    for (int s = 0; s < standards.StandardCount(); ++s) {
        for (int a = 0; a < standards.AnnexCount(s); ++a) {
            standards.SelectStandard(s, a);
            EXPECT_EQ(FirstFactorOutOfRange(standards), -1) << "standard " << s << " annex " << a;
        }
    }
}

}  // namespace
}  // namespace kirvos
