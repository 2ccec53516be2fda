// SPDX-License-Identifier: GPL-3.0-or-later
// The project file (.ws1): a sectioned text whose numbered groups hold the settings, the span,
// support and load tables, the selected catalogue entries, the designer and project information,
// the factors in use, the sheet layout and the diaphragm parameters. Which field goes to which
// group and line, and how it is read back, is the project input field list
// (project_input_fields.h); this file adds the frame (format lines, end marker) and the messages.
//
// Reading parses into a copy of the project's input and takes it over only when the whole file
// read without error, so a damaged file never leaves the open project half replaced. Writing goes
// to a temporary file beside the target that is renamed over it, so a failed save never destroys
// the previous file.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "project/project_input_fields.h"
#include "project/project_model.h"
#include "records/atomic_file.h"
#include "records/field_parsing.h"
#include "records/number_format.h"
#include "records/text_lines.h"

namespace kirvos {

namespace {

constexpr std::size_t kMessageMax = 255;
// Largest magnitude a record field may hold and still read back.
constexpr double kRealLimit = 1.0e36;
constexpr int kFormatGroup = 1;
constexpr int kEndGroup = 999;
// Most lines of a carried profile copy (a profile data file of 20 thicknesses has some 300).
constexpr int kMostCopyLines = 20000;

std::string Format(const char* format, int a, int b) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Most records a record group may hold: the spans of the most loaded spans the calculation takes
// with their two cantilevers, a support between each two, and for loads and sheet parts ten times
// that, far above what the windows make (20 spans).
int MostRecords(int group) {
    constexpr int kSpans = 102;
    switch (group) {
        case 201: return kSpans;
        case 211: return kSpans - 1;
        default: return 10 * kSpans;
    }
}

// Reads the fields of one project text, item by item of the field list, remembering the code and
// message of the last error. Once a group starts with an error pending, nothing further is read; a
// failing line does not stop its own group, so the last failing line of a group wins.
class ProjectReader {
public:
    explicit ProjectReader(const CSVTiedosto& text) : text_(text) {}

    int code = 0;
    std::string message = "Unknown error";

    bool Ok() const { return code == 0; }

    // Group 1: "KIRVOS", "INPUTFILE" and format version 1.0.
    void ReadFormat() {
        if (text_.LineCount(kFormatGroup) < 4) {
            code = -4;
        } else {
            if (std::string_view(Line(kFormatGroup, 1)) != "KIRVOS") code = -1;
            if (std::string_view(Line(kFormatGroup, 2)) != "INPUTFILE") code = -2;
            double version = 0.0;
            if (ParseNumber(Line(kFormatGroup, 3), version, 1.0, 1000.0) != 0 || version != 1.0) code = -3;
        }
        if (code == -1 || code == -4) {
            message = "Unknown file format!";
        } else if (code != 0) {
            message = Format("Error number = %d", -code, 0);
        }
        stopped_ = !Ok();
    }

    void operator()(const ValueGroup& g) {
        if (!StartGroup()) return;
        skipping_ = g.optional && !text_.HasGroup(g.group);
        if (skipping_) return;
        const int lines = text_.LineCount(g.group);
        if (g.exact ? lines != g.needLines : lines < g.needLines) {
            Fail(-g.group, Format("Error in group %d (data amount)", g.group, 0));
            stopped_ = true;
        }
    }

    void operator()(const UnstoredLine& l) {
        int ignored = 0;
        Integer(l.group, l.line, l.min, l.max, ignored);
    }

    void operator()(const IntegerLine& l, int& out) { Integer(l.group, l.line, l.min, l.max, out); }

    void operator()(const RealLine& l, double& out) {
        if (!stopped_ && skipping_ && l.whenMissing) out = *l.whenMissing;
        if (!Reading()) return;
        double value = 0.0;
        if (ParseNumber(Line(l.group, l.line), value, l.min, l.max) == 0) {
            out = value;
        } else {
            LineError(l.group, l.line);
        }
    }

    void operator()(const RecordGroup& g, DOFvektori& table) {
        if (!StartGroup()) return;
        if (!text_.HasGroup(g.group) && g.keepWhenMissing) return;
        // More records than any project holds: refused before a line is parsed, so a damaged or
        // hostile file cannot keep the program busy for seconds or fill the memory.
        if (text_.LineCount(g.group) > MostRecords(g.group)) {
            Fail(-g.group, Format("Error in group %d (data amount)", g.group, 0));
            stopped_ = true;
            return;
        }
        table.Clear();
        EachLine(g.group, [&table](const char* line) { return table.ReadLine(line); });
    }

    // The project data window shows projectLines project lines, so the group is padded with "?".
    void operator()(const InformationGroups& g, CSVTiedosto& information) {
        if (!StartGroup()) return;
        constexpr int designer = InformationGroups::kDesignerLines;
        constexpr int project = InformationGroups::kProjectLines;
        information.Clear();
        information.AddGroup(designer);
        for (int n = 1; n <= text_.LineCount(g.designerGroup); ++n) {
            information.AppendLine(designer, text_.Line(g.designerGroup, n));
        }
        information.AddGroup(project);
        for (int n = 1; n <= text_.LineCount(g.projectGroup); ++n) {
            information.AppendLine(project, text_.Line(g.projectGroup, n));
        }
        for (int n = text_.LineCount(g.projectGroup); n < g.projectLines; ++n) information.AppendLine(project, "?");
    }

    void operator()(const PairGroup& g, DOFlukuparivektori& pairs) {
        if (!StartGroup() || !text_.HasGroup(g.group)) return;
        pairs.Clear();
        EachLine(g.group, [&pairs](const char* line) { return pairs.ParsePair(line); });
    }

    // The profile's name, origin and carried copy: kept aside, since they select a catalogue entry
    // only once the catalogue of the file's standard is read.
    void operator()(const CarriedProfiles& g, std::vector<ProfileCopy>&) {
        if (!StartGroup() || !text_.HasGroup(g.nameGroup)) return;
        if (text_.LineCount(g.nameGroup) < 2) {
            Fail(-g.nameGroup, Format("Error in group %d (data amount)", g.nameGroup, 0));
            stopped_ = true;
            return;
        }
        ProfileCopy identity;
        identity.name = Line(g.nameGroup, 1);
        double origin = 0.0;
        if (identity.name.empty()) LineError(g.nameGroup, 1);
        if (ParseNumber(Line(g.nameGroup, 2), origin, kOriginShipped, kOriginCalculated) != 0) {
            LineError(g.nameGroup, 2);
        }
        identity.origin = static_cast<int>(origin);
        const int lines = text_.LineCount(g.copyGroup);
        if (lines > kMostCopyLines) {
            Fail(-g.copyGroup, Format("Error in group %d (data amount)", g.copyGroup, 0));
            stopped_ = true;
            return;
        }
        for (int n = 1; n <= lines; ++n) {
            const std::string_view line = text_.Line(g.copyGroup, n);
            if (line.empty() || line[0] != '|') {
                LineError(g.copyGroup, n);
                continue;
            }
            identity.lines.emplace_back(line.substr(1));
        }
        copyGiven = text_.HasGroup(g.copyGroup);
        profile = std::move(identity);
    }

    // The profile the file names (group 252), with its copy when copyGiven (group 253).
    std::optional<ProfileCopy> profile;
    bool copyGiven = false;

private:
    // Line n of the group, or "NO TEXT" beyond the group's lines.
    const char* Line(int group, int n) const {
        return n <= text_.LineCount(group) ? text_.Line(group, n) : CSVTiedosto::kNoText;
    }

    // A group begins: false when reading has stopped (an error is pending).
    bool StartGroup() {
        if (!Ok()) stopped_ = true;
        skipping_ = false;
        return !stopped_;
    }

    // Whether the lines of the current group are read: not after a stop, not in a missing optional
    // group.
    bool Reading() const { return !stopped_ && !skipping_; }

    void Integer(int group, int n, double min, double max, int& out) {
        if (!Reading()) return;
        double value = 0.0;
        if (ParseNumber(Line(group, n), value, min, max) == 0) {
            out = static_cast<int>(value);  // truncated, as the file's integers are read
        } else {
            LineError(group, n);
        }
    }

    void LineError(int group, int n) { Fail(-n, Format("Error in group %d, Error number = %d", group, n)); }

    void Fail(int newCode, std::string newMessage) {
        code = newCode;
        message = std::move(newMessage);
    }

    // read(line) returns a negative code for a line that fails; reading the group stops there.
    template <class Read>
    void EachLine(int group, Read read) {
        for (int n = 1; n <= text_.LineCount(group); ++n) {
            const char* line = text_.Line(group, n);
            const int result = read(line);
            if (result < 0) {
                char buffer[96];
                std::snprintf(buffer, sizeof buffer, "Group %d, line %d: return value=%d (", group, n, result);
                Fail(-group, std::string(buffer) + line + ")");
                return;
            }
        }
    }

    const CSVTiedosto& text_;
    bool stopped_ = false;
    bool skipping_ = false;
};

// Cuts text to at most max bytes without splitting a UTF-8 character.
void CutUtf8(std::string& text, std::size_t max) {
    if (text.size() <= max) return;
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    text.resize(n);
}

// A text field as written into a record line: the separator and line breaks would split the
// record, so they are replaced.
std::string FieldText(const char* text) {
    if (!text) return "?";
    std::string s(text);
    for (char& c : s) {
        if (c == ';') c = ',';
        if (c == '\n' || c == '\r') c = ' ';
    }
    return s;
}

// A line of free text as written into the file: no line breaks, and never read as a group header.
std::string SafeLine(std::string_view line) {
    std::string s(line);
    for (char& c : s) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    if (IsGroupHeader(s)) s[0] = '(';
    return s;
}

// A real as a record field: a value that could not be read back (not finite, or beyond the record
// range) is written at the nearest readable value.
double ReadableReal(double value) {
    if (std::isnan(value)) return 0.0;
    if (value > kRealLimit) return kRealLimit;
    if (value < -kRealLimit) return -kRealLimit;
    return value;
}

// The record line of record i (texts, integers, reals), as the record vector writes it.
std::string RecordLine(const DOFvektori& table, int i) {
    std::string line;
    auto separate = [&line](bool first) {
        if (!first) line += ';';
    };
    bool first = true;
    for (int f = 0; f < table.TextFields(); ++f, first = false) {
        separate(first);
        line += FieldText(table.Text(i, f));
    }
    for (int f = 0; f < table.IntFields(); ++f, first = false) {
        separate(first);
        AppendInt(line, table.Int(i, f));
    }
    for (int f = 0; f < table.RealFields(); ++f, first = false) {
        separate(first);
        AppendReal(line, ReadableReal(table.Real(i, f)), table.Decimals(f));
    }
    return SafeLine(line);
}

// Writes the fields of the model into the project text, item by item of the field list.
class ProjectWriter {
public:
    ProjectWriter(CSVTiedosto& text, const KAIKKI_data& model) : text_(text), model_(model) {}

    void operator()(const ValueGroup& g) { text_.AddGroup(g.group); }
    // The only line that is not input: the program's user-interface language.
    void operator()(const UnstoredLine& l) { text_.AppendLine(l.group, FormatInt(model_.UiLanguage)); }
    void operator()(const IntegerLine& l, int value) { text_.AppendLine(l.group, FormatInt(value)); }
    void operator()(const RealLine& l, double value) { text_.AppendLine(l.group, FormatReal(value, l.decimals)); }
    void operator()(const RecordGroup& g, const DOFvektori& table) {
        // A table that a missing group would leave at its default is written even when empty, so
        // that it reads back empty.
        if (g.keepWhenMissing) text_.AddGroup(g.group);
        for (int i = 0; i < table.Count(); ++i) text_.AppendLine(g.group, RecordLine(table, i));
    }
    void operator()(const InformationGroups& g, const CSVTiedosto& information) {
        Lines(g.designerGroup, information, InformationGroups::kDesignerLines);
        Lines(g.projectGroup, information, InformationGroups::kProjectLines);
    }
    // The selected profile's catalogue name and origin, and for a designer's profile the copy of
    // its data file.
    void operator()(const CarriedProfiles& g, const std::vector<ProfileCopy>&) {
        const ProfiilitVektori& profiles = model_.Profiles;
        const int selected = profiles.SelectedProfile;
        if (selected < 0 || selected >= profiles.Count()) return;
        const ProfileCopy copy = profiles.CopyOf(selected);
        text_.AddGroup(g.nameGroup);
        text_.AppendLine(g.nameGroup, SafeLine(FieldText(copy.name.c_str())));
        text_.AppendLine(g.nameGroup, FormatInt(copy.origin));
        if (profiles.Place(selected) == kPlaceShipped) return;
        text_.AddGroup(g.copyGroup);
        for (const std::string& line : copy.lines) text_.AppendLine(g.copyGroup, "|" + line);
    }
    void operator()(const PairGroup& g, const DOFlukuparivektori& pairs) {
        // Written even when empty: a missing group reads back as the start-up pairs.
        text_.AddGroup(g.group);
        std::string line;
        for (int i = 0; i < pairs.Count(); ++i) {
            pairs.FormatPair(i, line);
            text_.AppendLine(g.group, line);
        }
    }

private:
    // The lines of group `from` of source, each made safe, into group `group` of the file.
    void Lines(int group, const CSVTiedosto& source, int from) {
        for (int n = 1; n <= source.LineCount(from); ++n) text_.AppendLine(group, SafeLine(source.Line(from, n)));
    }

    CSVTiedosto& text_;
    const KAIKKI_data& model_;
};

}  // namespace

int KAIKKI_data::ReadProjectFile(const std::string& fileName, std::string& message) {
    CSVTiedosto text;
    // A folder, a device, a pipe, a missing or an oversized file is refused with its own reason
    // before anything is parsed.
    if (std::string why; text.LoadFile(fileName, &why) != 0) {
        message = why;
        CutUtf8(message, kMessageMax);
        return kUnreadableFile;
    }
    text.SetFileName(fileName);
    ProjectInput values = Snapshot();
    ProjectReader reader(text);
    reader.ReadFormat();
    ForEachProjectInputField(reader, values);
    message = reader.message;
    CutUtf8(message, kMessageMax);
    if (!reader.Ok()) return reader.code;

    // The profile catalogue belongs to the file's standard; it is read before the input is taken
    // over, so that the profile is selected in the catalogue it is designed with.
    if (values.StandardIndex != StandardIndex) LoadProfiles(values.StandardIndex);
    // The sheet parts keep the check results the file holds (shown as not valid until the next
    // calculation).
    CopyInput(values);
    ProfileOpenNote = {};
    if (reader.profile) {
        ProfileOpenNote = Profiles.ResolveSelection(reader.profile->name, reader.profile->origin,
                                                    reader.copyGiven ? &*reader.profile : nullptr);
    } else {
        // A file of an earlier version: the index alone, and no copies.
        Profiles.Carried.clear();
        Profiles.RebuildCarried();
    }
    ProjectText = std::move(text);
    SheetParts.ResetWorking("");
    InputChanged();
    return 0;
}

int KAIKKI_data::OpenProjectFile(const std::string& fileName, std::string& message) {
    // ReadProjectFile reads the catalogue of the file's standard itself.
    const int result = ReadProjectFile(fileName, message);
    if (result != 0) return result;
    RefreshAllWindows();
    return 0;
}

void KAIKKI_data::BuildProjectText(CSVTiedosto& text) const {
    text.Clear();
    text.AddGroup(kFormatGroup);
    for (const char* line : {"KIRVOS", "INPUTFILE", "1.0", "2.0"}) text.AppendLine(kFormatGroup, line);
    ForEachProjectInputField(ProjectWriter(text, *this), *this);
    text.AddGroup(kEndGroup);
}

int KAIKKI_data::WriteProjectFile(const std::string& fileName) {
    if (fileName.size() <= 1) return -1;
    CSVTiedosto text;
    BuildProjectText(text);

    // Written whole (atomic_file.h): to a temporary of its own beside the target, flushed and
    // renamed over it, so a failed or killed save leaves the old file intact. A link is followed,
    // the target keeps its permissions, and a write-protected target is refused untouched.
    std::string error;
    if (!WriteLinesWhole(fileName, text.Lines(), error)) return -1;
    // The temporary an earlier version of the program saved through, left by a kill during a save.
    std::error_code ignored;
    std::filesystem::remove(fileName + ".saving", ignored);
    text.SetFileName(fileName);
    ProjectText = std::move(text);
    return 0;
}

}  // namespace kirvos
