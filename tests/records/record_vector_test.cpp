// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_vector.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "comma_locale.h"
#include "temp_folder.h"

namespace kirvos {
namespace {

using testing::TempFolder;

// The shape of a span or support record: one text, five integers, five reals.
class SpanTable : public DOFvektori {
public:
    // Declares one text, five integer and five real fields per record, in that order. Capacity and
    // increment go straight to DOFvektori.
    explicit SpanTable(int capacity = 20, int increment = 20) : DOFvektori(capacity, increment) {
        DefineFields(1, 5, 5);
    }
};

// Keeps its records ascending by the first real, equal values in arrival order.
class SortedTable : public DOFvektori {
public:
    SortedTable() : DOFvektori(20, 20) { DefineFields(1, 0, 1); }
    // Walks past every record whose first real is not greater than the new one, so a new record
    // goes after its equals and the order of arrival among equal keys is kept.
    int InsertPosition(const DOFalkio& record) const override {
        int i = 0;
        while (i < Count() && Real(i, 0) <= record.Real(0)) ++i;
        return i;
    }
};

// A subclass whose ordering answers with a position out of the table.
class WildTable : public DOFvektori {
public:
    WildTable() : DOFvektori(20, 20) { DefineFields(0, 1, 0); }
    // Uses the record's own first integer as its position, whatever the table holds, so positions
    // outside 0 to Count can be tried.
    int InsertPosition(const DOFalkio& record) const override { return record.Int(0); }
};

// ReadLine parses text, then integers, then reals, and returns 1 for a record added. WriteLine
// writes integers plain and reals with three decimals by default. It returns the buffer size the
// line needs whether or not a string is given, and 0 for an index with no record.
TEST(DOFvektori, ReadLineAndWriteLineRoundTripARecordLine) {
    SpanTable table;
    EXPECT_EQ(table.ReadLine("Tuki;0;0;0;0;0;50;0;0;0;0"), 1);
    ASSERT_EQ(table.Count(), 1);
    EXPECT_STREQ(table.Text(0, 0), "Tuki");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(table.Int(0, i), 0);
    EXPECT_EQ(table.Real(0, 0), 50.0);
    EXPECT_EQ(table.Real(0, 4), 0.0);

    std::string line;
    const int needed = table.WriteLine(0, &line);
    EXPECT_EQ(line, "Tuki;0;0;0;0;0;50.000;0.000;0.000;0.000;0.000");
    // Sum over fields of (field length + 2): 4 + 5 * 1 + 6 + 4 * 5, plus 2 per field.
    EXPECT_EQ(needed, 4 + 5 + 6 + 4 * 5 + 2 * 11);
    EXPECT_EQ(table.WriteLine(0, nullptr), needed);
    EXPECT_EQ(table.WriteLine(1, &line), 0);
    // Line is the string-returning form of WriteLine.
    EXPECT_EQ(table.Line(0), "Tuki;0;0;0;0;0;50.000;0.000;0.000;0.000;0.000");
}

// An empty line adds a record with an empty, non-null text and zero numbers. A short line returns
// -1 and a bad number -2, and neither adds a record.
TEST(DOFvektori, ReadLineOfEmptyLineAddsEmptyRecordAndBadLineAddsNothing) {
    SpanTable table;
    EXPECT_EQ(table.ReadLine(""), 1);
    ASSERT_EQ(table.Count(), 1);
    ASSERT_NE(table.Text(0, 0), nullptr);
    EXPECT_STREQ(table.Text(0, 0), "");
    EXPECT_EQ(table.Real(0, 2), 0.0);
    EXPECT_EQ(table.ReadLine("A;1;2"), -1);
    EXPECT_EQ(table.ReadLine("A;1;x;0;0;0;0;0;0;0;0"), -2);
    EXPECT_EQ(table.Count(), 1);
}

// A null text is stored as null and written as "?". SetDecimals sets the decimals of one real
// field by its index among the reals: -1 switches to exponent notation, 0 writes no decimal point,
// and -0.0004 prints as "-0.000" at the default three.
TEST(DOFvektori, MissingTextIsWrittenAsQuestionMarkAndRealsFollowTheirDecimals) {
    SpanTable table;
    const int integers[5] = {1, -2, 3, 4, 5};
    const double reals[5] = {1234.5, -0.0004, 2.0 / 3.0, 1e6, 0.5};
    ASSERT_EQ(table.Add(nullptr, reals, integers), 0);
    EXPECT_EQ(table.Text(0, 0), nullptr);
    EXPECT_EQ(table.Line(0), "?;1;-2;3;4;5;1234.500;-0.000;0.667;1000000.000;0.500");
    table.SetDecimals(0, -1);
    table.SetDecimals(2, 1);
    table.SetDecimals(4, 0);
    EXPECT_EQ(table.Line(0), "?;1;-2;3;4;5;1.234500E+03;-0.000;0.7;1000000.000;0");
}

// Under a comma-decimal locale, both reading "2.5" and writing "2.500" still use a point.
TEST(DOFvektori, RealsUseADecimalPointWhateverTheLocale) {
    testing::CommaLocale locale;
    if (!locale.Active()) GTEST_SKIP() << "no locale with a decimal comma installed";
    SpanTable table;
    EXPECT_EQ(table.ReadLine("A;0;0;0;0;0;2.5;0;0;0;0"), 1);
    EXPECT_EQ(table.Line(0), "A;0;0;0;0;0;2.500;0.000;0.000;0.000;0.000");
}

// For a record or field index out of range, Text gives null and Int and Real give 0, and Record
// gives null for a missing record; none of these reads reports an error.
TEST(DOFvektori, AccessorsOutOfRangeReadNullAndZero) {
    SpanTable table;
    const char* texts[] = {"A"};
    const int integers[5] = {7, 7, 7, 7, 7};
    const double reals[5] = {9, 9, 9, 9, 9};
    table.Add(texts, reals, integers);
    EXPECT_EQ(table.Text(0, 1), nullptr);  // beyond the one text field
    EXPECT_EQ(table.Text(1, 0), nullptr);
    EXPECT_EQ(table.Text(-1, 0), nullptr);
    EXPECT_EQ(table.Int(0, 5), 0);
    EXPECT_EQ(table.Int(0, -1), 0);
    EXPECT_EQ(table.Real(0, 5), 0.0);
    EXPECT_EQ(table.Real(3, 0), 0.0);
    EXPECT_EQ(table.Record(1), nullptr);
}

// The table keeps one slot free: with capacity 20 it holds 19 records, and adding the 20th grows
// it by the increment, to 40. After 120 records it has reached 140. Clear drops the records but
// keeps that capacity.
TEST(DOFvektori, GrowsByItsIncrementKeepingTheLastSlotFree) {
    SpanTable table(20, 20);
    // Add with all three arrays null makes a record with no text and zero numbers, and returns its
    // index, here the end.
    for (int i = 0; i < 19; ++i) ASSERT_EQ(table.Add(nullptr, nullptr, nullptr), i);
    EXPECT_EQ(table.Capacity(), 20);
    EXPECT_EQ(table.Add(nullptr, nullptr, nullptr), 19);  // the 20th record grows the table
    EXPECT_EQ(table.Capacity(), 40);
    for (int i = 0; i < 100; ++i) {
        table.Add(nullptr, nullptr, nullptr);
        ASSERT_LE(table.Count(), table.Capacity() - 1);
    }
    EXPECT_EQ(table.Capacity(), 140);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Capacity(), 140);  // clearing keeps the slots
}

TEST(DOFvektori, TableWithoutSlotsOrWithoutIncrementRefusesRecords) {
    // With capacity 0 both Add and ReadLine are refused with -1.
    SpanTable none(0, 20);
    EXPECT_EQ(none.Add(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(none.ReadLine("A;0;0;0;0;0;0;0;0;0;0"), -1);
    EXPECT_EQ(none.Count(), 0);
    // With no increment the table is full once only the free last slot is left, instead of
    // writing past its slots.
    SpanTable fixed(3, 0);
    EXPECT_EQ(fixed.Add(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(fixed.Add(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(fixed.Add(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(fixed.Count(), 2);
}

// Add places each record where InsertPosition says and returns that index. Traced: 5 goes to 0,
// then 1 to 0, 3 to 1 between 1 and 5, the second 1 to 1 after the first, and 9 to the end at 4.
TEST(DOFvektori, InsertPositionOrdersTheTable) {
    SortedTable table;
    const double values[] = {5, 1, 3, 1, 9};
    const char* names[] = {"a", "b", "c", "d", "e"};
    const int expected[] = {0, 0, 1, 1, 4};
    for (int i = 0; i < 5; ++i) {
        const char* text[] = {names[i]};
        EXPECT_EQ(table.Add(text, &values[i], nullptr), expected[i]) << i;
    }
    std::string order;
    for (int i = 0; i < table.Count(); ++i) order += table.Text(i, 0);
    EXPECT_EQ(order, "bdcae");  // equal keys keep their arrival order

    // A position outside the table is taken as its nearest end.
    WildTable wild;
    const int first = 5, second = -3, third = 1;
    // Position 5 in an empty table becomes 0, then -3 becomes 0 at the front, and 1 lands at 1,
    // giving the order -3, 1, 5.
    EXPECT_EQ(wild.Add(nullptr, nullptr, &first), 0);
    EXPECT_EQ(wild.Add(nullptr, nullptr, &second), 0);
    EXPECT_EQ(wild.Add(nullptr, nullptr, &third), 1);
    EXPECT_EQ(wild.Int(0, 0), -3);
    EXPECT_EQ(wild.Int(1, 0), 1);
    EXPECT_EQ(wild.Int(2, 0), 5);
}

// Change replaces a whole kind when its array is given and keeps it when the array is null. A text
// array holding null sets the text to null. An index out of range changes nothing, and the
// single-field setters ignore a field index that does not exist.
TEST(DOFvektori, ChangeOverwritesOnlyTheKindsGiven) {
    SpanTable table;
    ASSERT_EQ(table.ReadLine("Old;1;2;3;4;5;1;2;3;4;5"), 1);
    const double reals[5] = {10, 20, 30, 40, 50};
    table.Change(0, nullptr, reals, nullptr);
    EXPECT_STREQ(table.Text(0, 0), "Old");
    EXPECT_EQ(table.Int(0, 4), 5);
    EXPECT_EQ(table.Real(0, 4), 50.0);
    const char* noText[] = {nullptr};
    const int integers[5] = {-1, -2, -3, -4, -5};
    table.Change(0, noText, nullptr, integers);
    EXPECT_EQ(table.Text(0, 0), nullptr);
    EXPECT_EQ(table.Int(0, 4), -5);
    table.Change(1, noText, reals, integers);  // out of range: nothing happens
    EXPECT_EQ(table.Count(), 1);
    table.SetText(0, 0, std::string_view("New"));
    table.SetReal(0, 1, 2.5);
    table.SetInt(0, 9, 99);  // no such field
    EXPECT_STREQ(table.Text(0, 0), "New");
    EXPECT_EQ(table.Real(0, 1), 2.5);
}

// The vector form fills each kind from field 0. Fields past a vector's size get a null text or 0,
// so "Aukko" with two integers leaves integers 2 to 4 at 0.
TEST(DOFvektori, VectorFormOfAddFillsMissingEntriesWithDefaults) {
    SpanTable table;
    EXPECT_EQ(table.Add({"Aukko"}, {6000.0}, {1, 2}), 0);
    EXPECT_EQ(table.Add({}, {}, {}), 1);
    EXPECT_EQ(table.Line(0), "Aukko;1;2;0;0;0;6000.000;0.000;0.000;0.000;0.000");
    EXPECT_STREQ(table.Text(1, 0), nullptr);
}

// Remove returns -1 for an index outside 0 to Count - 1 and leaves the table unchanged; otherwise
// it shifts the later records down one place.
TEST(DOFvektori, RemoveClosesTheGapAndRejectsOutOfRange) {
    SpanTable table;
    for (const char* name : {"A", "B", "C"}) {
        const char* text[] = {name};
        table.Add(text, nullptr, nullptr);
    }
    EXPECT_EQ(table.Remove(3), -1);
    EXPECT_EQ(table.Remove(-1), -1);
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Remove(1), 0);
    ASSERT_EQ(table.Count(), 2);
    EXPECT_STREQ(table.Text(0, 0), "A");
    EXPECT_STREQ(table.Text(1, 0), "C");
}

// Each test gets its own TempFolder for the files it writes and reads.
class DOFvektoriFile : public ::testing::Test {
protected:
    TempFolder folder;
};

// LoadFile skips lines starting with "//". On a bad line it returns that line's ReadLine code,
// here -2 for "zero", keeping the four records read before it and reading no further. The file
// name is stored even though loading stopped. The second argument 1 clears the table first.
TEST_F(DOFvektoriFile, StopsAtTheFirstBadLineKeepingEarlierRecords) {
    const std::string file = folder.Write("spans.dat",
                                          "// spans\n"
                                          "A;0;0;0;0;0;1;0;0;0;0\n"
                                          "B;0;0;0;0;0;2;0;0;0;0\n"
                                          "// more\n"
                                          "C;0;0;0;0;0;3;0;0;0;0\n"
                                          "D;0;0;0;0;0;4;0;0;0;0\n"
                                          "E;0;zero;0;0;0;5;0;0;0;0\n"
                                          "F;0;0;0;0;0;6;0;0;0;0\n");
    SpanTable table;
    EXPECT_EQ(table.LoadFile(file, 1), -2);
    ASSERT_EQ(table.Count(), 4);
    EXPECT_STREQ(table.Text(3, 0), "D");
    EXPECT_EQ(table.FileName(), file);
}

// In a file, a blank line is not the empty record that ReadLine("") makes: loading stops with -1
// and keeps only the record before it.
TEST_F(DOFvektoriFile, BlankLineStopsATableWithNumericFields) {
    const std::string file = folder.Write("blank.dat",
                                          "A;0;0;0;0;0;1;0;0;0;0\n"
                                          "\n"
                                          "B;0;0;0;0;0;2;0;0;0;0\n");
    SpanTable table;
    EXPECT_EQ(table.LoadFile(file, 1), -1);
    EXPECT_EQ(table.Count(), 1);
}

// LoadFile reads at most 1000 lines, comment lines counted among them, so 1500 records give 1000
// and two leading comments leave 998. Reaching the limit still returns 0.
TEST_F(DOFvektoriFile, TakesAtMostAThousandLinesCommentsIncluded) {
    std::string content;
    for (int i = 0; i < 1500; ++i) content += "R" + std::to_string(i) + ";0;0;0;0;0;0;0;0;0;0\n";
    SpanTable table;
    EXPECT_EQ(table.LoadFile(folder.Write("long.dat", content), 1), 0);
    EXPECT_EQ(table.Count(), 1000);
    EXPECT_STREQ(table.Text(999, 0), "R999");

    EXPECT_EQ(table.LoadFile(folder.Write("commented.dat", "// head\n// head\n" + content), 1), 0);
    EXPECT_EQ(table.Count(), 998);
}

TEST_F(DOFvektoriFile, ReadsLongLinesWholeAndAcceptsCrlf) {
    // A 300-character text field: cutting the line into pieces would turn its tail into a
    // record of its own (or a parse error) and shift the numbers.
    const std::string name(300, 'n');
    // The first line carries 300 'n' characters, and it must load as one record with all ten
    // numbers in their places.
    const std::string file = folder.Write("wide.dat", name + ";1;2;3;4;5;6;7;8;9;10\r\n"
                                                             "B;0;0;0;0;0;0;0;0;0;0\r\n");
    SpanTable table;
    EXPECT_EQ(table.LoadFile(file, 1), 0);
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Text(0, 0), name);
    EXPECT_EQ(table.Int(0, 4), 5);
    EXPECT_EQ(table.Real(0, 4), 10.0);

    // A UTF-8 byte order mark before the first record is skipped and the CRLF is removed before
    // the numbers are read, so the decimal comma in "2,5" parses.
    const std::string bom = folder.Write("bom.dat", "\xEF\xBB\xBF" "B;0;0;0;0;0;0;0;0;0;2,5\r\n");
    EXPECT_EQ(table.LoadFile(bom, 1), 0);
    EXPECT_STREQ(table.Text(0, 0), "B");
    EXPECT_EQ(table.Real(0, 4), 2.5);
}

// Before any load or save, FileName and FileDate are "?". A missing file returns -1 and changes
// neither the records nor the stored name.
TEST_F(DOFvektoriFile, MissingFileKeepsTheTableAndClearFirstZeroAppends) {
    SpanTable table;
    EXPECT_EQ(table.FileName(), "?");
    EXPECT_EQ(table.FileDate(), "?");
    table.ReadLine("Kept;0;0;0;0;0;0;0;0;0;0");
    EXPECT_EQ(table.LoadFile(folder.File("absent.dat"), 0), -1);
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.FileName(), "?");

    // A last line without a line end is still read. With 0 the table is not cleared, so the new
    // record follows "Kept".
    const std::string file = folder.Write("one.dat", "New;0;0;0;0;0;0;0;0;0;0");  // no final line end
    EXPECT_EQ(table.LoadFile(file, 0), 0);
    ASSERT_EQ(table.Count(), 2);
    EXPECT_STREQ(table.Text(1, 0), "New");
    // day.month.year
    const std::string date = table.FileDate();
    int day = 0, month = 0, year = 0;
    char tail = 0;
    // sscanf must match exactly three numbers with nothing after them, so the date holds no time
    // or other text.
    EXPECT_EQ(std::sscanf(date.c_str(), "%d.%d.%d%c", &day, &month, &year, &tail), 3) << date;
    EXPECT_TRUE(day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= 2000) << date;
}

// SaveFile writes each record as its Line followed by "\n" and stores the name used. A null text
// is saved as "?", which reads back as the text "?", so every Line still compares equal.
TEST_F(DOFvektoriFile, SaveFileWritesEveryRecordAndReadsBackTheSame) {
    SpanTable table;
    table.ReadLine("Aukko;1;0;0;0;0;6000;0;0;0;0");
    table.ReadLine("Ulokkeen pää;0;2;0;0;0;1200,5;0;0;0;-1");
    const char* noText[] = {nullptr};
    table.Add(noText, nullptr, nullptr);
    const std::string file = folder.File("saved.dat");
    EXPECT_EQ(table.SaveFile(file), 0);
    EXPECT_EQ(table.FileName(), file);
    EXPECT_EQ(TempFolder::Read(file),
              "Aukko;1;0;0;0;0;6000.000;0.000;0.000;0.000;0.000\n"
              "Ulokkeen pää;0;2;0;0;0;1200.500;0.000;0.000;0.000;-1.000\n"
              "?;0;0;0;0;0;0.000;0.000;0.000;0.000;0.000\n");

    SpanTable copy;
    EXPECT_EQ(copy.LoadFile(file, 1), 0);
    ASSERT_EQ(copy.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(copy.Line(i), table.Line(i));

    // Without a name the stored one is used.
    table.Remove(2);
    // Saving again overwrites the file, which now holds two records.
    EXPECT_EQ(table.SaveFile(), 0);
    EXPECT_EQ(copy.LoadFile(file, 1), 0);
    EXPECT_EQ(copy.Count(), 2);
}

// SaveFile returns -1 when no name is stored yet, when the folder does not exist, and when the
// path names a folder.
TEST_F(DOFvektoriFile, SaveFileReportsAFileThatCannotBeWritten) {
    SpanTable table;
    table.ReadLine("A;0;0;0;0;0;0;0;0;0;0");
    EXPECT_EQ(table.SaveFile(), -1) << "no name known yet";
    EXPECT_EQ(table.SaveFile(folder.File("no/such/folder/x.dat")), -1);
    EXPECT_EQ(table.SaveFile(folder.File("")), -1) << "a folder is no file";
}

}  // namespace
}  // namespace kirvos
