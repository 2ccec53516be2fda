// SPDX-License-Identifier: GPL-3.0-or-later
// The combinations evaluated a block at a time as one dense product give every value bit for bit as
// the combination's own sum over its load cases does, whatever the block's size and position (so
// whatever the processor's vector unit), for deflections, moments and shear forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "design/calculation_run.h"
#include "design/combination_product.h"
#include "design/envelopes.h"
#include "many_spans_project.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(CombinationProduct, BlocksEqualEachCombinationSummedAlone) {
    KAIKKI_data model(kProgram);
    testing::ManySpansProject(model, 20);
    testing::SetPartThickness(model, 3);
    CalculationRun run(model);
    ASSERT_EQ(run.RunCalculation(0), 1);
    ASSERT_EQ(model.ResultsValid, 1);

    for (const int kind : {VerhoKayratVektori::kService, VerhoKayratVektori::kUltimate}) {
        SCOPED_TRACE(kind);
        const DOFlukupariJoukko& set =
            kind == VerhoKayratVektori::kService ? model.ServiceCombinations : model.UltimateCombinations;
        const SampleTable table(model, kind);
        const std::size_t samples = static_cast<std::size_t>(table.Samples());
        // Not a multiple of the product's tiles, so the tails of rows and samples are taken too.
        ASSERT_NE(samples % 8, 0u);
        std::vector<double> primary, secondary, blockPrimary, blockSecondary;
        // Blocks of 1, 3, 4 and 16 combinations, starting anywhere.
        for (const int size : {1, 3, 4, 16}) {
            int mismatches = 0;
            for (int first = 0; first < set.Count(); first += size) {
                const int count = std::min(size, set.Count() - first);
                table.CombineBlock(set, first, count, blockPrimary, blockSecondary);
                ASSERT_EQ(blockPrimary.size(), samples * count);
                for (int r = 0; r < count; ++r) {
                    table.Combine(set.Map(first + r), primary, secondary);
                    for (std::size_t s = 0; s < samples; ++s) {
                        mismatches += !SameBits(primary[s], blockPrimary[r * samples + s]);
                        if (!secondary.empty()) mismatches += !SameBits(secondary[s], blockSecondary[r * samples + s]);
                    }
                }
            }
            EXPECT_EQ(mismatches, 0) << "block of " << size;
        }
    }
}

// A combination without any non-zero factor gives zeros; a factor 0 beside others changes nothing.
TEST(CombinationProduct, ZeroFactorsAddNothing) {
    const double a[] = {1.5, -2.25, 3.0, 0.1, -0.0, 7.0, 1e-300, 5.0, 6.0};
    const double b[] = {-4.0, 0.5, 2.0, 0.2, 3.0, -7.0, 1e300, 5.5, 0.0};
    const double* cases[] = {a, b};
    const double factors[] = {0.0, 0.0,    // nothing
                              1.35, 0.0,   // a alone
                              0.0, 1.5,    // b alone
                              1.35, 1.5};  // both
    double out[4 * 9];
    CombineRows(factors, 4, 2, cases, 9, out);
    for (int s = 0; s < 9; ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(SameBits(out[s], 0.0));
        EXPECT_TRUE(SameBits(out[9 + s], 0.0 + 1.35 * a[s]));
        EXPECT_TRUE(SameBits(out[18 + s], 0.0 + 1.5 * b[s]));
        EXPECT_TRUE(SameBits(out[27 + s], (0.0 + 1.35 * a[s]) + 1.5 * b[s]));
    }
}

}  // namespace
}  // namespace kirvos
