// SPDX-License-Identifier: GPL-3.0-or-later
// The section values calculated from a profile's outline: every shipped profile data file is
// reproduced from its outline and steel, the published 35/207 section table is met as closely as
// the tables were made to, and what cannot be calculated is said.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/effective_section.h"
#include "project/profile_data.h"
#include "project/profile_table.h"

namespace kirvos {
namespace {

SectionOutline OutlineOf(const ProfiiliArvot& data, bool perforated) {
    SectionOutline o;
    o.geometry.cover = ProfileValue(&data, 2, 2);
    o.geometry.pitch = ProfileValue(&data, 2, 3);
    o.geometry.height = ProfileValue(&data, 2, 4);
    o.geometry.webAngle = ProfileValue(&data, 2, 5);
    o.geometry.topFlange = ProfileValue(&data, 2, 6);
    o.fy = ProfileValue(&data, 13, 1);
    if (perforated) {  // the shipped perforated webs: 3 mm holes on a 7.4 mm triangular pitch
        o.holeDiameter = 3.0;
        o.holePitch = 7.4;
    }
    return o;
}

// Each value of every shipped profile file from its outline: within 0.1 %, or within the file's
// rounding to two decimals where that is more.
TEST(EffectiveSection, ReproducesEveryShippedProfileFile) {
    const struct {
        const char* file;
        bool perforated;
    } files[] = {{"kp20.dat", false},  {"kp35.dat", false},  {"kp45.dat", false},
                 {"kp70.dat", false},  {"kp85.dat", false},  {"kp85a.dat", true},
                 {"kp135.dat", false}, {"kp135a.dat", true}, {"kp153.dat", false}};
    const int groups[] = {12, 21, 31, 32, 41, 42, 52, 53, 61};
    double worst = 0.0;
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        ProfiiliArvot data;
        ASSERT_EQ(data.LoadFile(std::string(KIRVOS_DATA_DIR) + "/" + f.file), 0);
        const SectionOutline outline = OutlineOf(data, f.perforated);
        EXPECT_NEAR(BottomFlange(outline), ProfileValue(&data, 2, 8), 0.05);
        std::vector<double> nominals;
        for (int m = 1; m <= data.LineCount(14); ++m) nominals.push_back(ProfileValue(&data, 14, m));
        std::vector<std::string> messages;
        const ProfileTable table = CalculatedProfileTable("x", outline, nominals, messages);
        EXPECT_TRUE(messages.empty());
        ASSERT_EQ(table.rows.size(), nominals.size());
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const ProfileRow& row = table.rows[r];
            const double values[] = {row.core, row.mass, row.iPos, row.iNeg, row.mPos, row.mNeg, row.rInt, row.rEnd,
                                     row.shear};
            for (int g = 0; g < 9; ++g) {
                const double stored = ProfileValue(&data, groups[g], static_cast<int>(r) + 1);
                EXPECT_LE(std::fabs(values[g] - stored), std::max(0.001 * std::fabs(stored), 0.005 + 1e-9))
                    << "group " << groups[g] << " thickness " << nominals[r] << ": " << values[g] << " vs " << stored;
                worst = std::max(worst, std::fabs(values[g] - stored) / std::max(0.005, std::fabs(stored)));
            }
        }
        // A table of calculated values passes the checks of a designer's table.
        std::vector<std::string> refused = CheckProfileTable(table);
        EXPECT_TRUE(refused.empty()) << (refused.empty() ? "" : refused.front());
    }
    RecordProperty("worst_relative_difference", std::to_string(worst));
}

// The published 35/207 table (negative position, so its I+ is our sagging with the narrow flange
// in compression): the calculated serviceability stiffnesses lie 3 % to 11 % below it, exactly
// where the shipped tables were made (the values below).
TEST(EffectiveSection, MeetsThePublished35By207TableAsTheShippedTablesDo) {
    SectionOutline o;
    o.geometry = {1035.0, 207.0, 35.0, 60.0, 40.0, 0.0};
    o.fy = 350.0;
    const struct {
        double nominal, iPos, iNeg, publishedPos, publishedNeg;
    } rows[] = {{0.75, 15.453092074068325, 10.98032892300971, 16.38, 12.26},
                {1.00, 22.727407717956858, 16.465309045101407, 23.43, 18.06}};
    for (const auto& row : rows) {
        const SectionValues v = CalculateSection(o, row.nominal);
        EXPECT_NEAR(v.iPos, row.iPos, 1e-9);
        EXPECT_NEAR(v.iNeg, row.iNeg, 1e-9);
        EXPECT_NEAR(v.iPos / row.publishedPos, 1.0, 0.07);
        EXPECT_NEAR(v.iNeg / row.publishedNeg, 1.0, 0.11);
    }
}

TEST(EffectiveSection, SaysWhatCannotBeCalculated) {
    SectionOutline o;
    o.geometry = {1035.0, 207.0, 35.0, 60.0, 200.0, 0.0};
    std::vector<std::string> messages;
    EXPECT_TRUE(CalculatedProfileTable("x", o, {0.7}, messages).rows.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("no room for a bottom flange"), std::string::npos);

    // A 153 mm web of 0.5 mm steel is beyond the web crippling rule: left out, said.
    o.geometry = {840.0, 280.0, 153.0, 78.0, 41.0, 0.0};
    messages.clear();
    const ProfileTable table = CalculatedProfileTable("x", o, {0.5, 0.9}, messages);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].nominal, 0.9);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("too slender for the web crippling rule"), std::string::npos);
}

}  // namespace
}  // namespace kirvos
