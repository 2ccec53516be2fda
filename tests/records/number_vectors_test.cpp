// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/number_vectors.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace kirvos {
namespace {

// Returns AllValues, so a whole list can be compared in one EXPECT_EQ.
std::vector<double> ValuesOf(const DOFlukuvektori& list) { return list.AllValues(); }

TEST(DOFlukuvektori, ToleranceMakesASetOfDistinctPositions) {
    DOFlukuvektori xs(20, 20);
    xs.SetTolerance(0.5);
    EXPECT_EQ(xs.Add(100.0), 0);
    EXPECT_EQ(xs.Add(100.3), -1);
    EXPECT_EQ(xs.Add(99.6), -1);
    EXPECT_EQ(xs.Add(99.4), 0) << "100.0 - 0.5 is not less than 99.4";
    EXPECT_EQ(xs.Add(100.5), 2) << "bounds are strict";
    EXPECT_EQ(xs.Add(50.0), 0);
    EXPECT_EQ(xs.Add(99.8), -1) << "a duplicate of the element before the insertion point";
    EXPECT_EQ(ValuesOf(xs), (std::vector<double>{50.0, 99.4, 100.0, 100.5}));
}

// Without SetTolerance, equal values are all kept, and a new one goes after those already there,
// so the second 5.0 gets index 2. Value past the end reads 0, and NaN is refused with -1.
TEST(DOFlukuvektori, WithoutToleranceEqualValuesAreKeptInArrivalOrder) {
    DOFlukuvektori xs(20, 20);
    EXPECT_EQ(xs.Add(5.0), 0);
    EXPECT_EQ(xs.Add(3.0), 0);
    EXPECT_EQ(xs.Add(5.0), 2);
    EXPECT_EQ(ValuesOf(xs), (std::vector<double>{3.0, 5.0, 5.0}));
    EXPECT_EQ(xs.Value(3), 0.0);
    EXPECT_EQ(xs.Add(std::nan("")), -1) << "NaN has no place in a sorted list";
    xs.Clear();
    EXPECT_EQ(xs.Count(), 0);
}

// From capacity 4 with increment 3, the list grows by 3 whenever only one free slot would be left.
// Traced: it grows at the 4th, 7th and 10th value, ending at 13. A list made with capacity 0
// refuses every Add with -1.
TEST(DOFlukuvektori, GrowthAndMissingStorage) {
    DOFlukuvektori xs(4, 3);
    for (int i = 0; i < 10; ++i) {
        ASSERT_GE(xs.Add(i), 0);
        ASSERT_LE(xs.Count(), xs.Capacity() - 1);
    }
    EXPECT_EQ(xs.Capacity(), 13);
    DOFlukuvektori none(0, 20);
    EXPECT_EQ(none.Add(1.0), -1);
    EXPECT_EQ(none.Count(), 0);
}

// Keys stay unique and ascending. Add returns the sorted index, or -1 for a key already present,
// in which case the stored value is not changed.
TEST(DOFlukuparivektori, KeepsUniqueKeysInAscendingOrder) {
    DOFlukuparivektori map(20, 20);
    EXPECT_EQ(map.Add(11, 1.1), 0);
    EXPECT_EQ(map.Add(1, 0.1), 0);
    EXPECT_EQ(map.Add(23, 2.3), 2);
    EXPECT_EQ(map.Add(1, 9.9), -1);
    EXPECT_EQ(map.Keys(), (std::vector<int>{1, 11, 23}));
    EXPECT_EQ(map.Values(), (std::vector<double>{0.1, 1.1, 2.3}));

    double value = -1.0;
    EXPECT_TRUE(map.Find(11, value));
    EXPECT_EQ(value, 1.1);
    EXPECT_FALSE(map.Find(12, value));
    // A failed Find also sets the output to 0.
    EXPECT_EQ(value, 0.0);
    // Set changes only keys that exist. Value, KeyAt and ValueAt read 0 for a missing key or for
    // an index outside 0 to Count - 1.
    map.Set(23, 4.5);
    map.Set(24, 9.0);  // missing key: ignored
    EXPECT_EQ(map.Value(23), 4.5);
    EXPECT_EQ(map.Value(24), 0.0);
    EXPECT_EQ(map.Count(), 3);
    EXPECT_EQ(map.KeyAt(3), 0);
    EXPECT_EQ(map.ValueAt(-1), 0.0);
}

// Halves round up: 2.5 gives 3, while -2.5 gives -2 and -0.5 gives 0. A missing key gives 0.
TEST(DOFlukuparivektori, RoundedValueRoundsHalfUp) {
    DOFlukuparivektori map(20, 20);
    // Values beyond the integer range (a file may hold up to 1e36) saturate instead of overflowing.
    const double values[] = {2.5, -2.5, 2.49, -0.5, 7.0, 1.0e36, -1.0e36};
    const int rounded[] = {3, -2, 2, 0, 7, 2147483647, -2147483647 - 1};
    for (int i = 0; i < 7; ++i) map.Add(i, values[i]);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(map.RoundedValue(i), rounded[i]) << values[i];
    EXPECT_EQ(map.RoundedValue(99), 0);
}

// FormatPair writes "key;value", with three decimals, for the pair at an index in key order and
// returns its length: 8 for "-3;0.667". An index past the end gives an empty line and 0. ParsePair
// takes a decimal comma or point and ignores fields after the second. It returns 1 for a pair
// added, -1 for an existing key or a missing value, and -2 when a field is not a number.
TEST(DOFlukuparivektori, FormatsAndParsesPairLines) {
    DOFlukuparivektori map(20, 20);
    map.Add(101, 1.5);
    map.Add(-3, 2.0 / 3.0);
    std::string line = "old";
    EXPECT_EQ(map.FormatPair(0, line), 8);
    EXPECT_EQ(line, "-3;0.667");
    map.FormatPair(1, line);
    EXPECT_EQ(line, "101;1.500");
    EXPECT_EQ(map.FormatPair(2, line), 0);
    EXPECT_EQ(line, "");

    DOFlukuparivektori parsed(20, 20);
    EXPECT_EQ(parsed.ParsePair("201;1,05"), 1);
    EXPECT_EQ(parsed.ParsePair("1;1.35;ignored"), 1);
    EXPECT_EQ(parsed.ParsePair("1;2"), -1) << "the key exists";
    EXPECT_EQ(parsed.ParsePair("7"), -1);
    EXPECT_EQ(parsed.ParsePair("x;1"), -2);
    EXPECT_EQ(parsed.Keys(), (std::vector<int>{1, 201}));
    EXPECT_EQ(parsed.Value(201), 1.05);
}

// Builds the map through Add, so the order of the pairs given does not matter; the map is returned
// by value.
DOFlukuparivektori Combination(std::initializer_list<std::pair<int, double>> pairs) {
    DOFlukuparivektori map(20, 20);
    for (const auto& [key, value] : pairs) map.Add(key, value);
    return map;
}

// AddUnique returns the new index, or -1 when a map with the same keys and exactly equal values is
// already stored. FindIdentical returns the stored index or -1. The reversed pairs in the
// FindIdentical call still match index 2, because Add sorts them.
TEST(DOFlukupariJoukko, StoresEachDistinctMapOnce) {
    DOFlukupariJoukko set(20, 20);
    const auto a = Combination({{1, 1.35}, {2, 1.35}, {101, 1.5}});
    EXPECT_EQ(set.AddUnique(a), 0);
    EXPECT_EQ(set.AddUnique(a), -1);
    EXPECT_EQ(set.AddUnique(Combination({{1, 1.35}, {2, 1.35}, {101, 1.5 + 1e-12}})), 1)
        << "values are compared exactly";
    EXPECT_EQ(set.AddUnique(Combination({{1, 1.35}, {2, 1.35}})), 2) << "a prefix is another map";
    EXPECT_EQ(set.AddUnique(Combination({{1, 1.35}, {3, 1.35}, {101, 1.5}})), 3);
    EXPECT_EQ(set.Count(), 4);
    EXPECT_EQ(set.FindIdentical(Combination({{2, 1.35}, {1, 1.35}})), 2);
    EXPECT_EQ(set.FindIdentical(Combination({{5, 1.0}})), -1);
    EXPECT_EQ(set.Map(0).Capacity(), 20);

    // Get replaces the whole content of the target with the stored map, here dropping key 999, and
    // returns 0. An index outside the set gives -2 and leaves the target as it was.
    DOFlukuparivektori target(1, 1);
    target.Add(999, 9.0);
    EXPECT_EQ(set.Get(0, target), 0);
    EXPECT_TRUE(target.Identical(a));
    EXPECT_EQ(set.Get(4, target), -2);
    EXPECT_EQ(set.Get(-1, target), -2);
    EXPECT_TRUE(target.Identical(a));
    // After Clear the same map is accepted again, at index 0.
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.AddUnique(a), 0);
}

// A relieved span's factor may come out as -0.0 (a negative factor times 0): equal to 0.0, so the
// map is the same combination; a copy of the set finds what the set finds.
TEST(DOFlukupariJoukko, NegativeZeroIsZeroAndCopiesFindAlike) {
    DOFlukupariJoukko set(20, 20);
    EXPECT_EQ(set.AddUnique(Combination({{1, 1.35}, {201, 0.0}})), 0);
    EXPECT_EQ(set.AddUnique(Combination({{1, 1.35}, {201, -0.0}})), -1);
    EXPECT_EQ(set.FindIdentical(Combination({{1, 1.35}, {201, -0.0}})), 0);
    // 300 more maps, differing only in the value of key 101, grow the set far past its first 20
    // slots, and map i lands at index i + 1. The copy made below must therefore find entries in a
    // grown set just as the original does.
    for (int i = 0; i < 300; ++i) set.AddUnique(Combination({{1, 1.35}, {101, 0.01 * i}}));
    EXPECT_EQ(set.Count(), 301);
    const DOFlukupariJoukko copy = set;
    for (int i = 0; i < 300; i += 37) {
        EXPECT_EQ(copy.FindIdentical(Combination({{1, 1.35}, {101, 0.01 * i}})), i + 1) << i;
        EXPECT_EQ(set.FindIdentical(Combination({{1, 1.35}, {101, 0.01 * i}})), i + 1) << i;
    }
}

}  // namespace
}  // namespace kirvos
