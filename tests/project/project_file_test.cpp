// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening project files: every group written and read back, every error reported with
// its code and message, and an open project never damaged by a failed read or save.

#include <gtest/gtest.h>
#include <sys/stat.h>  // mkfifo

#include <algorithm>
#include <chrono>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "project/project_model.h"
#include "populated_project.h"
#include "records/file_reading.h"
#include "records/text_lines.h"

namespace kirvos {
namespace {

namespace fs = std::filesystem;

// Fixture giving each test its own empty folder in the system temporary directory, removed again
// after the test, so files written by one test are never seen by another.
class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test's name, so two tests, or two
        // runs with different seeds, never share a folder.
        dir_ = fs::temp_directory_path() /
               ("kirvos_project_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first removes whatever an earlier run left behind after being stopped before
        // TearDown, so every test starts on an empty folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Only joins the name onto the test folder; nothing is created on disk until a test writes
    // there.
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// The whole project as its file text: equal texts mean equal tables, settings and factors.
std::vector<std::string> Snapshot(const KAIKKI_data& model) {
    CSVTiedosto text;
    // The test AFailedSaveKeepsTheOldFileAndSaysSo shows that a saved file's lines equal this
    // snapshot, so comparing snapshots compares what a save would put on disk.
    model.BuildProjectText(text);
    return text.Lines();
}

// Round trip of a populated project: write, read into a fresh model, compare the whole text, then
// spot-check values so an empty snapshot on both sides cannot pass.
TEST_F(ProjectFileTest, EveryGroupReadsBackUnchanged) {
    KAIKKI_data written("kirvos");
    Populate(written);
    // More than four sheet parts shows Populate filled that group, so the parts group is really
    // exercised by the round trip.
    ASSERT_GT(written.SheetParts.Count(), 4);
    const std::string file = Path("roof.ws1");
    // Zero means success; a successful save also makes the written name the current file name.
    ASSERT_EQ(written.WriteProjectFile(file), 0);
    EXPECT_EQ(written.CurrentFileName(), file);
    // A successful save leaves no ".saving" temporary next to the file.
    EXPECT_FALSE(fs::exists(file + ".saving"));

    KAIKKI_data read("kirvos");
    // Set before reading so the check below proves that a successful read marks results invalid.
    read.ResultsValid = 1;
    std::string message;
    ASSERT_EQ(read.ReadProjectFile(file, message), 0) << message;
    // Even on success the message holds "Unknown error", so callers must judge a read by its
    // return code, never by the message.
    EXPECT_EQ(message, "Unknown error");
    EXPECT_EQ(read.CurrentFileName(), file);
    EXPECT_EQ(read.ResultsValid, 0);
    EXPECT_EQ(read.SheetParts.WorkingText, "");
    EXPECT_EQ(Snapshot(read), Snapshot(written));

    // Spot checks that the snapshot really carries the values.
    EXPECT_EQ(read.Spans.Count(), 5);
    EXPECT_EQ(read.Spans.Int(1, 1), 3);
    EXPECT_DOUBLE_EQ(read.Spans.Real(1, 4), 300);
    EXPECT_EQ(read.Supports.Int(1, 1), 6);
    EXPECT_EQ(read.Loads.Count(), 14);
    EXPECT_EQ(read.Loads.WindCaseCount, 4);
    EXPECT_DOUBLE_EQ(read.Loads.WindCoefficients3[3], 4.0);
    EXPECT_DOUBLE_EQ(read.RoofSlope, 12.25);
    EXPECT_EQ(read.AnnexIndex, 3);
    EXPECT_EQ(read.UiLanguage, 1) << "the language of the user interface is not taken from projects";
    EXPECT_EQ(read.Fasteners.SeamOptions[4], 14);
    EXPECT_EQ(read.Profiles.SelectedProfile, 5);
    EXPECT_DOUBLE_EQ(read.Standards.ImposedPsi[9][2], written.Standards.ImposedPsi[9][2]);
    // Non-ASCII letters in designer details survive writing and reading unchanged.
    EXPECT_STREQ(read.UserData.Line(11, 2), "Äijä Öhman");
    EXPECT_STREQ(read.SheetParts.Text(0, 1), "Support moment B");
    EXPECT_EQ(read.SheetParts.Int(1, 2), -2);
    EXPECT_DOUBLE_EQ(read.DiaphragmParameters.Value(31), 17.5);
    EXPECT_DOUBLE_EQ(read.CoveredWidth, 18600.0);
}

// Checks the exact text the builder produces: the line count of every group, sample lines with
// their number formats, and which headers an empty project still writes.
TEST_F(ProjectFileTest, FileLayout) {
    KAIKKI_data m("kirvos");
    Populate(m);
    CSVTiedosto text;
    m.BuildProjectText(text);
    // Pairs of group number and line count; group 999 closes the file and holds no lines.
    const std::vector<std::pair<int, int>> counts = {
        {1, 4}, {101, 12}, {102, 1}, {103, 1}, {201, 5}, {202, 2}, {211, 4}, {212, 1}, {221, 14},
        {222, 27}, {231, 2}, {241, 18}, {251, 1}, {261, 6}, {262, 8}, {271, 74}, {291, 9}, {301, 1}, {999, 0}};
    for (auto [group, lines] : counts) EXPECT_EQ(text.LineCount(group), lines) << group;
    EXPECT_TRUE(text.HasGroup(999));
    EXPECT_STREQ(text.Line(1, 1), "KIRVOS");
    EXPECT_STREQ(text.Line(1, 3), "1.0");
    EXPECT_STREQ(text.Line(101, 11), "250.5");
    EXPECT_STREQ(text.Line(101, 12), "12.25");
    EXPECT_STREQ(text.Line(102, 1), "3.50");
    // A span record is its name followed by ';'-separated fields, with reals written to three
    // decimals.
    EXPECT_STREQ(text.Line(201, 2), "Aukko;0;3;0;0;0;6000.000;0.000;1000.000;1500.000;300.000");
    EXPECT_STREQ(text.Line(202, 1), "2");
    EXPECT_STREQ(text.Line(222, 1), "-2");
    EXPECT_STREQ(text.Line(222, 9), "0.350");
    EXPECT_STREQ(text.Line(222, 16), "-0.500");  // wind coefficient 1 of the first array
    EXPECT_STREQ(text.Line(222, 17), "0.000");   // ... of the second array
    EXPECT_STREQ(text.Line(231, 2), "4.500");
    EXPECT_STREQ(text.Line(241, 4), "0");
    EXPECT_STREQ(text.Line(241, 5), "5");
    EXPECT_STREQ(text.Line(271, 1), "0.125");    // grid row 1, column 1
    EXPECT_STREQ(text.Line(271, 2), "0.625");    // grid row 2, column 1
    EXPECT_STREQ(text.Line(291, 1), "1;1.000");
    EXPECT_STREQ(text.Line(301, 1), "18600");
    // Headers have the form "[ ==== n ==== ]", and the closing 999 header is the very last line.
    EXPECT_EQ(text.Lines().back(), "[ ==== 999 ==== ]");

    // Empty tables write no group, except the spans, the supports and the diaphragm parameters,
    // whose missing group would read back as the defaults; the other headers are always there.
    KAIKKI_data empty("kirvos");
    empty.Spans.Clear();
    empty.Supports.Clear();
    empty.UserData.Clear();
    empty.DiaphragmParameters.Clear();
    // The same text object is built into again; the checks below rely on BuildProjectText
    // replacing its earlier contents, or the populated project's groups 221, 261, 262 and 281
    // would still be found.
    empty.BuildProjectText(text);
    // These groups are left out entirely when the project has no lines for them.
    for (int group : {221, 261, 262, 281}) EXPECT_FALSE(text.HasGroup(group)) << group;
    // These headers stay even with their tables cleared, with zero lines under them, so reading
    // gives empty tables rather than the defaults.
    for (int group : {201, 211, 291}) {
        EXPECT_TRUE(text.HasGroup(group)) << group;
        EXPECT_EQ(text.LineCount(group), 0) << group;
    }
    for (int group : {1, 101, 102, 103, 202, 212, 222, 231, 241, 251, 271, 301, 999}) {
        EXPECT_TRUE(text.HasGroup(group)) << group;
    }
}

// A fresh project with nothing selected must still write a file the reader accepts.
TEST_F(ProjectFileTest, NewProjectWritesAFileThatReadsBack) {
    // No catalogues: the grade, fastener and profile selections are -1 (nothing selected).
    KAIKKI_data m("kirvos");
    m.NewProject();
    m.Profiles.SelectedProfile = -1;
    // NewProject leaves the grade, support fastener and span selections at -1; the file must carry
    // -1 and read it back as valid.
    ASSERT_EQ(m.SteelGrades.SelectedGrade, -1);
    ASSERT_EQ(m.Fasteners.SupportFastener, -1);
    ASSERT_EQ(m.Spans.SelectedSpan, -1);
    const std::string file = Path("new.ws1");
    ASSERT_EQ(m.WriteProjectFile(file), 0);
    KAIKKI_data read("kirvos");
    // The reading model is populated first, so equal snapshots show that reading overwrote every
    // value rather than matching defaults by chance.
    Populate(read);
    std::string message;
    ASSERT_EQ(read.ReadProjectFile(file, message), 0) << message;
    EXPECT_EQ(Snapshot(read), Snapshot(m));
}

// Texts containing the file's own syntax are changed on writing so the file still parses, and odd
// numbers are replaced by finite ones.
TEST_F(ProjectFileTest, TextsThatWouldBreakTheFileAreMadeSafe) {
    KAIKKI_data m("kirvos");
    Populate(m);
    // A leading '[' would look like a group header, ';' would split the record and the newline
    // would split the line; read back, '[' becomes '(', ';' becomes ',' and the break becomes a
    // space.
    m.SheetParts.SetText(0, 0, "[ ==== 271 ==== ] label;with;separators\nand a break");
    // A null text is written, and read back, as "?".
    m.SheetParts.SetText(1, 1, nullptr);
    m.UserData.ClearGroup(12, 0);
    // "\r" and "\n" each become a space, so "two\r\nlines" reads back with two spaces between the
    // words.
    m.UserData.AppendLine(12, "two\r\nlines");
    // Infinity is written as 1.0e36 and NaN as 0.0, as the reads below show.
    m.SheetParts.SetReal(2, 8, std::numeric_limits<double>::infinity());
    m.SheetParts.SetReal(3, 8, std::numeric_limits<double>::quiet_NaN());
    const std::string file = Path("odd.ws1");
    ASSERT_EQ(m.WriteProjectFile(file), 0);
    KAIKKI_data read("kirvos");
    std::string message;
    ASSERT_EQ(read.ReadProjectFile(file, message), 0) << message;
    EXPECT_STREQ(read.SheetParts.Text(0, 0), "( ==== 271 ==== ] label,with,separators and a break");
    EXPECT_STREQ(read.SheetParts.Text(1, 1), "?");
    EXPECT_STREQ(read.UserData.Line(12, 1), "two  lines");
    // The same number of parts shows no broken line was taken for an extra record.
    EXPECT_EQ(read.SheetParts.Count(), m.SheetParts.Count());
    EXPECT_DOUBLE_EQ(read.SheetParts.Real(2, 8), 1.0e36);
    EXPECT_DOUBLE_EQ(read.SheetParts.Real(3, 8), 0.0);
}

// Edits of a valid file: the lines of a group replaced, shortened or removed.
struct FileEdit {
    std::vector<std::string> lines;

    // Index of the header line of the group, or -1 if the group is absent; callers here only name
    // groups the valid text has.
    int Header(int group) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (IsGroupHeader(lines[i]) && GroupHeaderNumber(lines[i]) == group) return int(i);
        }
        return -1;
    }
    // at() throws for an index past the end, so an edit naming a line beyond the file fails the
    // test instead of writing elsewhere.
    void Set(int group, int n, const std::string& text) { lines.at(Header(group) + n) = text; }
    void RemoveLine(int group, int n) { lines.erase(lines.begin() + Header(group) + n); }
    // Removes the header and every line up to the next header or the end of the file.
    void RemoveGroup(int group) {
        const int h = Header(group);
        int end = h + 1;
        while (end < int(lines.size()) && !IsGroupHeader(lines[end])) ++end;
        lines.erase(lines.begin() + h, lines.begin() + end);
    }
};

// One malformed file: its name for failure output, the edit made to a copy of the valid text, and
// the code and message the reader must give.
struct ErrorCase {
    const char* name;
    std::function<void(FileEdit&)> edit;
    int code;
    std::string message;
};

// Every malformed file must be refused with its exact code and message while the open project's
// values, file name and result flag stay as they were.
TEST_F(ProjectFileTest, EveryErrorHasItsCodeAndMessageAndKeepsTheOpenProject) {
    KAIKKI_data source("kirvos");
    Populate(source);
    CSVTiedosto valid;
    source.BuildProjectText(valid);

    const std::vector<ErrorCase> cases = {
        {"not a project", [](FileEdit& f) { f.Set(1, 1, "KIRVOZ"); }, -1, "Unknown file format!"},
        {"not an input file", [](FileEdit& f) { f.Set(1, 2, "OUTPUTFILE"); }, -2, "Error number = 2"},
        {"version 1.5", [](FileEdit& f) { f.Set(1, 3, "1.5"); }, -3, "Error number = 3"},
        {"version text", [](FileEdit& f) { f.Set(1, 3, "one"); }, -3, "Error number = 3"},
        {"short group 1", [](FileEdit& f) { f.RemoveLine(1, 4); }, -4, "Unknown file format!"},
        {"last failing line wins", [](FileEdit& f) { f.Set(1, 1, "X"); f.Set(1, 3, "2"); }, -3,
         "Error number = 3"},
        {"settings 11 lines", [](FileEdit& f) { f.RemoveLine(101, 12); }, -101,
         "Error in group 101 (data amount)"},
        {"settings missing", [](FileEdit& f) { f.RemoveGroup(101); }, -101,
         "Error in group 101 (data amount)"},
        {"ui language 11", [](FileEdit& f) { f.Set(101, 1, "11"); }, -1,
         "Error in group 101, Error number = 1"},
        {"slope 95", [](FileEdit& f) { f.Set(101, 12, "95"); }, -12,
         "Error in group 101, Error number = 12"},
        {"annex 100 and type x", [](FileEdit& f) { f.Set(101, 4, "100"); f.Set(101, 5, "x"); }, -5,
         "Error in group 101, Error number = 5"},
        {"threshold", [](FileEdit& f) { f.Set(102, 1, "abc"); }, -1, "Error in group 102, Error number = 1"},
        {"threshold empty", [](FileEdit& f) { f.RemoveLine(102, 1); }, -1,
         "Error in group 102, Error number = 1"},
        {"cantilever limit", [](FileEdit& f) { f.Set(103, 1, "1000.5"); }, -1,
         "Error in group 103, Error number = 1"},
        {"span line", [](FileEdit& f) { f.Set(201, 2, "Aukko;x;0;0;0;0;6000;0;0;0;0"); }, -201,
         "Group 201, line 2: return value=-2 (Aukko;x;0;0;0;0;6000;0;0;0;0)"},
        {"span line short", [](FileEdit& f) { f.Set(201, 3, "Aukko;0;1"); }, -201,
         "Group 201, line 3: return value=-1 (Aukko;0;1)"},
        {"span selections", [](FileEdit& f) { f.RemoveLine(202, 2); }, -202,
         "Error in group 202 (data amount)"},
        {"span selection -2", [](FileEdit& f) { f.Set(202, 2, "-2"); }, -2,
         "Error in group 202, Error number = 2"},
        {"support line", [](FileEdit& f) { f.Set(211, 1, "Tuki;0;0;0;0;0;1e40;0;0;0;0"); }, -211,
         "Group 211, line 1: return value=-2 (Tuki;0;0;0;0;0;1e40;0;0;0;0)"},
        {"support selection", [](FileEdit& f) { f.RemoveGroup(212); }, -212,
         "Error in group 212 (data amount)"},
        {"support selection 1001", [](FileEdit& f) { f.Set(212, 1, "1001"); }, -1,
         "Error in group 212, Error number = 1"},
        {"load line", [](FileEdit& f) { f.Set(221, 4, " ;0;1;1;0;0;?;0;1;0;0"); }, -221,
         "Group 221, line 4: return value=-2 ( ;0;1;1;0;0;?;0;1;0;0)"},
        {"load header 26 lines", [](FileEdit& f) { f.RemoveLine(222, 27); }, -222,
         "Error in group 222 (data amount)"},
        {"active type -1", [](FileEdit& f) { f.Set(222, 3, "-1"); }, -3,
         "Error in group 222, Error number = 3"},
        {"five wind cases", [](FileEdit& f) { f.Set(222, 7, "5"); }, -7,
         "Error in group 222, Error number = 7"},
        {"snow reduction 101", [](FileEdit& f) { f.Set(222, 12, "101"); }, -12,
         "Error in group 222, Error number = 12"},
        {"wind coefficient", [](FileEdit& f) { f.Set(222, 27, "-1000.5"); }, -27,
         "Error in group 222, Error number = 27"},
        {"steel grade", [](FileEdit& f) { f.RemoveLine(231, 2); }, -231, "Error in group 231 (data amount)"},
        {"support thickness", [](FileEdit& f) { f.Set(231, 2, "-1"); }, -2,
         "Error in group 231, Error number = 2"},
        {"fasteners 17 lines", [](FileEdit& f) { f.RemoveLine(241, 1); }, -241,
         "Error in group 241 (data amount)"},
        {"fastener option -1", [](FileEdit& f) { f.Set(241, 4, "-1"); }, -4,
         "Error in group 241, Error number = 4"},
        {"profile", [](FileEdit& f) { f.RemoveGroup(251); }, -251, "Error in group 251 (data amount)"},
        {"profile -2", [](FileEdit& f) { f.Set(251, 1, "-2"); }, -1, "Error in group 251, Error number = 1"},
        {"factors 73 lines", [](FileEdit& f) { f.RemoveLine(271, 74); }, -271,
         "Error in group 271 (data amount)"},
        {"factor 1001", [](FileEdit& f) { f.Set(271, 74, "1001"); }, -74,
         "Error in group 271, Error number = 74"},
        // Every factor in the range of its kind: resistances are divided by the material factors.
        {"material factor 0", [](FileEdit& f) { f.Set(271, 1, "0.000"); }, -1,
         "Error in group 271, Error number = 1"},
        {"stiffness factor -1", [](FileEdit& f) { f.Set(271, 10, "-1"); }, -10,
         "Error in group 271, Error number = 10"},
        {"fastener factor 0.099", [](FileEdit& f) { f.Set(271, 13, "0.099"); }, -13,
         "Error in group 271, Error number = 13"},
        {"load factor -0.5", [](FileEdit& f) { f.Set(271, 15, "-0.5"); }, -15,
         "Error in group 271, Error number = 15"},
        {"combination factor 10.5", [](FileEdit& f) { f.Set(271, 39, "10.5"); }, -39,
         "Error in group 271, Error number = 39"},
        {"sheet part line", [](FileEdit& f) { f.Set(281, 2, "a;b;1;2;x"); }, -281,
         "Group 281, line 2: return value=-2 (a;b;1;2;x)"},
        {"diaphragm line", [](FileEdit& f) { f.Set(291, 3, "x;1"); }, -291,
         "Group 291, line 3: return value=-2 (x;1)"},
        {"diaphragm key twice", [](FileEdit& f) { f.Set(291, 2, "1;5"); }, -291,
         "Group 291, line 2: return value=-1 (1;5)"},
        {"covered width negative", [](FileEdit& f) { f.Set(301, 1, "-1"); }, -1,
         "Error in group 301, Error number = 1"},
        {"covered width empty", [](FileEdit& f) { f.RemoveLine(301, 1); }, -301,
         "Error in group 301 (data amount)"},
    };

    // The open project: another project read from its own file.
    KAIKKI_data model("kirvos");
    const std::string openFile = Path("open.ws1");
    // Writing and reading its own file gives the model a current file name, which a failed read
    // must not change.
    ASSERT_EQ(model.WriteProjectFile(openFile), 0);
    std::string message;
    ASSERT_EQ(model.ReadProjectFile(openFile, message), 0);
    // Set after the read so every case can check that a failed read does not clear it.
    model.ResultsValid = 1;
    const std::vector<std::string> before = Snapshot(model);

    for (const ErrorCase& c : cases) {
        // Each case edits a fresh copy of the valid lines, so edits never accumulate between
        // cases.
        FileEdit edit{valid.Lines()};
        c.edit(edit);
        const std::string file = Path("bad.ws1");
        // WriteTextLines writes the lines as they are, without the changes the project writer
        // makes to unsafe text.
        ASSERT_TRUE(WriteTextLines(file, edit.lines));
        // Cleared so a message left from the previous case cannot satisfy this one's check.
        message.clear();
        EXPECT_EQ(model.ReadProjectFile(file, message), c.code) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_EQ(Snapshot(model), before) << c.name;
        EXPECT_EQ(model.CurrentFileName(), openFile) << c.name;
        EXPECT_EQ(model.ResultsValid, 1) << c.name;
    }

    // Files that cannot be read at all each say why, naming the file, at once: none of them is read
    // (a folder would throw, /dev/zero never ends, a pipe waits for a writer forever).
    const std::string folder = Path("folder.ws1");
    std::filesystem::create_directory(folder);
    const std::string pipe = Path("pipe.ws1");
    // Opening a named pipe for reading blocks until a writer appears, so the one-second limit
    // below proves the reader refuses it without opening it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = Path("huge.ws1");
    std::filesystem::copy_file(openFile, huge);
    // One byte above kMaxInputFileBytes, the size the expected reason calls 50 MB.
    std::filesystem::resize_file(huge, kMaxInputFileBytes + 1);  // sparse: no disk used
    const struct {
        std::string file;
        std::string reason;
    } unreadable[] = {
        {Path("missing.ws1"), "no such file"},
        {folder, "it is a folder, not a file"},
        {"/dev/zero", "it is a device, not a file"},
        {pipe, "it is a named pipe, not a file"},
        {huge, "it is larger than 50 MB, more than any project or data file holds"},
    };
    for (const auto& c : unreadable) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(model.ReadProjectFile(c.file, message), KAIKKI_data::kUnreadableFile) << c.file;
        // Each refusal must come within a second, showing the kind and size of the file are
        // checked before any reading.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.file;
        EXPECT_EQ(message, "cannot read " + c.file + ": " + c.reason);
        EXPECT_EQ(Snapshot(model), before) << c.file;
        EXPECT_EQ(model.CurrentFileName(), openFile) << c.file;
    }
}

// A table longer than any project holds is refused before its lines are parsed.
TEST_F(ProjectFileTest, OverlongTablesAreRefusedAtOnce) {
    KAIKKI_data source("kirvos");
    CSVTiedosto text;
    source.BuildProjectText(text);
    std::vector<std::string> lines = text.Lines();
    // The loads group (empty in a new project, so not written) goes before the loads' header group.
    const auto header = std::find(lines.begin(), lines.end(), GroupHeader(222));
    ASSERT_NE(header, lines.end());
    // 2000 identical load records, more than any project holds.
    std::vector<std::string> loads(2000, "Tasainen;1;1;0;0;0;1.000;0.000;0.000;0.000;0.000");
    loads.insert(loads.begin(), GroupHeader(221));
    lines.insert(header, loads.begin(), loads.end());
    const std::string file = Path("many-loads.ws1");
    ASSERT_TRUE(WriteTextLines(file, lines));
    KAIKKI_data model("kirvos");
    std::string message;
    // The count is refused as a data amount error before any record is parsed, and the model gets
    // no loads at all.
    EXPECT_EQ(model.ReadProjectFile(file, message), -221);
    EXPECT_EQ(message, "Error in group 221 (data amount)");
    EXPECT_EQ(model.Loads.Count(), 0);
}

// An error message that quotes a very long line is cut to 255 characters.
TEST_F(ProjectFileTest, LongLineMessagesAreCut) {
    KAIKKI_data source("kirvos");
    CSVTiedosto valid;
    source.BuildProjectText(valid);
    FileEdit edit{valid.Lines()};
    // The line is over 400 characters, so the quoted message would be longer than 255.
    edit.Set(201, 1, "Aukko;x;" + std::string(400, '9'));
    const std::string file = Path("long.ws1");
    ASSERT_TRUE(WriteTextLines(file, edit.lines));
    std::string message;
    EXPECT_EQ(source.ReadProjectFile(file, message), -201);
    EXPECT_EQ(message.size(), 255u);
    // rfind with position 0 checks that the message starts with this text.
    EXPECT_EQ(message.rfind("Group 201, line 1: return value=-2 (Aukko;x;999", 0), 0u);
}

// A file may omit groups: some absences keep the open project's values, others clear or reset
// them, and the rest of the file is still read.
TEST_F(ProjectFileTest, AbsentGroupsKeepOrClearAsTheFileSays) {
    KAIKKI_data source("kirvos");
    Populate(source);
    CSVTiedosto valid;
    source.BuildProjectText(valid);
    FileEdit edit{valid.Lines()};
    edit.RemoveGroup(201);   // spans: the open project's remain
    edit.RemoveGroup(211);   // supports: likewise
    edit.RemoveGroup(102);   // cantilever threshold: kept
    edit.RemoveGroup(291);   // diaphragm parameters: kept
    edit.RemoveGroup(281);   // sheet parts: none
    edit.RemoveGroup(261);   // designer lines: none
    edit.RemoveGroup(262);
    edit.RemoveGroup(301);   // covered width: a file from before it was kept has none
    // Empty lines after the closing group do not stop a successful read.
    for (int n = 0; n < 3; ++n) edit.lines.push_back("");
    // A designer group with only three lines is put back before group 271; the reader pads it to
    // eight lines with "?".
    edit.lines.insert(edit.lines.begin() + edit.Header(271),
                      {"[ ==== 262 ==== ]", "customer", "site", "revision"});
    const std::string file = Path("partial.ws1");
    ASSERT_TRUE(WriteTextLines(file, edit.lines));

    KAIKKI_data model("kirvos");
    // Three spans, the middle one with 4321 in its first real, so the read can be seen to keep the
    // open project's spans.
    model.Spans.Clear();
    AddSpan(model, "uloke", 0);
    AddSpan(model, "Aukko", 4321);
    AddSpan(model, "uloke", 0);
    model.CantileverDeflectionThreshold = 4.25;
    model.DiaphragmParameters.Set(12, 777.0);
    model.CoveredWidth = 36000.0;
    // Sheet parts are built so the count of zero after reading shows the file's missing parts
    // group clears them.
    model.BuildSheetParts(1);
    const int ints[5] = {0, 0, 0, 0, 0};
    const double reals[5] = {0, 100, 1, 1, 0};
    // One open load, which the file's 14 loads must replace rather than join.
    model.Loads.Add(nullptr, reals, ints);
    std::string message;
    ASSERT_EQ(model.ReadProjectFile(file, message), 0) << message;

    EXPECT_DOUBLE_EQ(model.Spans.Real(1, 0), 4321);
    EXPECT_EQ(model.Supports.Count(), 2);
    EXPECT_DOUBLE_EQ(model.CantileverDeflectionThreshold, 4.25);
    EXPECT_DOUBLE_EQ(model.DiaphragmParameters.Value(12), 777.0);
    // A missing covered width reads as 0, not the open project's 36000.
    EXPECT_DOUBLE_EQ(model.CoveredWidth, 0.0) << "not the open project's width";
    EXPECT_EQ(model.SheetParts.Count(), 0);
    EXPECT_EQ(model.Loads.Count(), 14) << "the file's loads replace the open ones";
    // The span selection comes from the file's group 202 even though the spans themselves came
    // from the open project.
    EXPECT_EQ(model.Spans.SelectedSpan, 2) << "selections come from the file";
    // Without group 261 the information group 11 is present but empty.
    EXPECT_TRUE(model.UserData.HasGroup(11));
    EXPECT_EQ(model.UserData.LineCount(11), 0);
    ASSERT_EQ(model.UserData.LineCount(12), 8);
    EXPECT_STREQ(model.UserData.Line(12, 3), "revision");
    for (int n = 4; n <= 8; ++n) EXPECT_STREQ(model.UserData.Line(12, n), "?");

    // A file without load records clears the loads.
    edit.RemoveGroup(221);
    ASSERT_TRUE(WriteTextLines(file, edit.lines));
    ASSERT_EQ(model.ReadProjectFile(file, message), 0) << message;
    EXPECT_EQ(model.Loads.Count(), 0);
    EXPECT_EQ(model.Loads.WindCaseCount, 4) << "the load header is still read";
}

// The shipped examples are written by this program: each reads without error and writes back
// byte for byte, so no value is lost or reformatted on the way through the model.
TEST_F(ProjectFileTest, ShippedExamplesRewriteIdentically) {
    // Every ".ws1" file in the source tree's examples folder is checked.
    const fs::path examples = fs::path(KIRVOS_SOURCE_DIR) / "examples";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() == ".ws1") files.push_back(entry.path());
    }
    // Guards against a missing or empty folder passing with no file checked.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        KAIKKI_data m("kirvos");
        std::string message;
        ASSERT_EQ(m.ReadProjectFile(file.string(), message), 0) << file << ": " << message;
        const std::string copy = Path(file.filename().string());
        ASSERT_EQ(m.WriteProjectFile(copy), 0) << file;
        // Binary mode so the comparison covers every byte, line endings included.
        std::ifstream a(file, std::ios::binary), b(copy, std::ios::binary);
        const std::string original((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
        const std::string rewritten((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
        EXPECT_EQ(rewritten, original) << file;

        // Every load names an existing support and lies on the sheeting: a later edit of the spans
        // would otherwise drop it.
        const std::vector<std::string> before = Snapshot(m);
        m.Loads.FitLoadsToGeometry(m.Spans);
        // Fitting loads to the spans must change nothing in the examples.
        EXPECT_EQ(Snapshot(m), before) << file;
    }
}

// Lines ending in "\r\n" read back to the same project as lines ending in "\n".
TEST_F(ProjectFileTest, CrlfFilesRead) {
    KAIKKI_data source("kirvos");
    Populate(source);
    CSVTiedosto valid;
    source.BuildProjectText(valid);
    const std::string file = Path("crlf.ws1");
    {
        // Binary so the stream writes "\r\n" exactly as given, with no translation.
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : valid.Lines()) out << line << "\r\n";
    }
    KAIKKI_data read("kirvos");
    std::string message;
    ASSERT_EQ(read.ReadProjectFile(file, message), 0) << message;
    EXPECT_EQ(Snapshot(read), Snapshot(source));
}

// A save that fails returns -1 and leaves the old file, its contents and the current name as they
// were; a save that succeeds keeps the file's permissions and removes any stale temporary.
TEST_F(ProjectFileTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    KAIKKI_data m("kirvos");
    const std::string file = Path("keep.ws1");
    // A first, successful save of the new project; its lines are the old contents later saves must
    // not damage.
    ASSERT_EQ(m.WriteProjectFile(file), 0);
    std::vector<std::string> old;
    ASSERT_TRUE(ReadTextLines(file, old));

    Populate(m);
    // A write-protected project is refused and left as it was (whoever runs the program).
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(m.WriteProjectFile(file), -1);
    std::vector<std::string> now;
    ASSERT_TRUE(ReadTextLines(file, now));
    EXPECT_EQ(now, old);
    // The name stays the one set by the earlier successful save.
    EXPECT_EQ(m.CurrentFileName(), file);
    // A project only its owner may read keeps that after a save; the temporary an earlier save
    // left behind (killed while saving) goes.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // A leftover temporary with the name a save uses; the next save must succeed and remove it.
    std::ofstream(file + ".saving") << "KIRVOS\n";
    ASSERT_EQ(m.WriteProjectFile(file), 0);
    // Masked with perms::all so only the permission bits are compared.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(file + ".saving"));
    ASSERT_EQ(m.WriteProjectFile(file), 0);

    // A folder that does not exist, or no name at all: a failure, and the current name stays.
    EXPECT_EQ(m.WriteProjectFile(Path("no/such/folder.ws1")), -1);
    EXPECT_EQ(m.WriteProjectFile(""), -1);
    EXPECT_EQ(m.CurrentFileName(), file);
    EXPECT_FALSE(fs::exists(Path("no")));

    // Saving again replaces the file whole.
    ASSERT_EQ(m.WriteProjectFile(file), 0);
    ASSERT_TRUE(ReadTextLines(file, now));
    // The saved file's lines equal the snapshot, so a save replaces the file whole and writes
    // exactly the built text.
    EXPECT_EQ(now, Snapshot(m));

    // Saved through a link: the linked file is replaced and the link stays a link.
    const std::string link = Path("link.ws1");
    fs::create_symlink(file, link);
    // The new project differs from the populated one, so the target file can be seen to be
    // replaced.
    m.NewProject();
    ASSERT_EQ(m.WriteProjectFile(link), 0);
    // Saving through the link keeps the link a link, and the link's name becomes the current file
    // name.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(m.CurrentFileName(), link);
    ASSERT_TRUE(ReadTextLines(file, now));
    EXPECT_EQ(now, Snapshot(m));
}

// OpenProjectFile, besides reading, clears the working sheet part and fills the refresh list.
TEST_F(ProjectFileTest, OpenProjectCompletesTheLoad) {
    KAIKKI_data source("kirvos");
    Populate(source);
    const std::string file = Path("open.ws1");
    ASSERT_EQ(source.WriteProjectFile(file), 0);
    KAIKKI_data m("kirvos");
    m.SheetParts.SetWorkingText("old");
    m.SheetParts.WorkingThickness = 2;
    std::string message;
    ASSERT_EQ(m.OpenProjectFile(file, message), 0);
    EXPECT_EQ(m.SheetParts.WorkingText, "");
    EXPECT_EQ(m.SheetParts.WorkingThickness, 0);
    // The refresh list holds 1 to 6 in its first six places and 0 after them.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.RefreshList[i], i + 1);
    EXPECT_EQ(m.RefreshList[6], 0);
}

// NewProject clears the project's input, selections, file name and results, but leaves the
// standard, annex, structure and deflection settings as they were.
TEST(NewProject, ResetsTheProjectButNotTheDesignBasis) {
    KAIKKI_data m("kirvos");
    Populate(m);
    // Setting the name on ProjectText makes it current, so the later empty name shows NewProject
    // clears it.
    m.ProjectText.SetFileName("/somewhere/old.ws1");
    m.ResultsValid = 1;
    m.NewProject();

    // A single space, unlike the empty text a read leaves.
    EXPECT_EQ(m.SheetParts.WorkingText, " ");
    EXPECT_EQ(m.SheetParts.WorkingThickness, 0);
    EXPECT_EQ(m.SheetParts.WorkingLayers, 0);
    EXPECT_EQ(m.SheetParts.Count(), 0);
    EXPECT_DOUBLE_EQ(m.RoofSlope, 0.0);
    // The threshold goes back to 2.0, not the populated value.
    EXPECT_DOUBLE_EQ(m.CantileverDeflectionThreshold, 2.0);
    EXPECT_EQ(m.UserData.LineCount(11), 6) << "designer details stay";
    ASSERT_EQ(m.UserData.LineCount(12), 8);
    for (int n = 1; n <= 8; ++n) EXPECT_STREQ(m.UserData.Line(12, n), "?");
    ASSERT_EQ(m.Spans.Count(), 3);
    // Three default spans are created, each a plain span of 6000 with no selection.
    EXPECT_EQ(m.Spans.Line(1), "Aukko;0;0;0;0;0;6000.000;0.000;0.000;0.000;0.000");
    EXPECT_EQ(m.Spans.SelectedSpan, -1);
    EXPECT_EQ(m.Spans.SelectedSpanJoint, -1);
    ASSERT_EQ(m.Supports.Count(), 2);
    EXPECT_EQ(m.Supports.SelectedSupport, -1);
    EXPECT_EQ(m.Loads.Count(), 0);
    EXPECT_EQ(m.Loads.WindCaseCount, 1);
    // 0.8 follows from standard index 1, which NewProject keeps.
    EXPECT_DOUBLE_EQ(m.Loads.SnowShapeFactor, 0.8) << "standard index 1";
    EXPECT_DOUBLE_EQ(m.Loads.WindCoefficients[0], -0.75);
    EXPECT_EQ(m.DiaphragmOn, 0);
    EXPECT_DOUBLE_EQ(m.DiaphragmParameters.Value(11), 20000.0);
    EXPECT_DOUBLE_EQ(m.DiaphragmParameters.Value(23), 1.5);
    EXPECT_EQ(m.CurrentFileName(), "");
    EXPECT_EQ(m.ResultsValid, 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.RefreshList[i], i + 1);

    // The design basis stays.
    EXPECT_EQ(m.StandardIndex, 1);
    EXPECT_EQ(m.AnnexIndex, 3);
    EXPECT_EQ(m.StructureType, 2);
    EXPECT_EQ(m.StructureClass, 1);
    EXPECT_EQ(m.DeflectionLimitMode, 1);
    EXPECT_DOUBLE_EQ(m.OwnDeflectionLimit, 250.5);
    EXPECT_DOUBLE_EQ(m.CantileverDeflectionLimit, 150.0);
}

}  // namespace
}  // namespace kirvos
