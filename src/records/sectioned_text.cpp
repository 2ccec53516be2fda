// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/sectioned_text.h"

#include <algorithm>

namespace kirvos {

// Reads into a local list first, so a failed read leaves the lines, the file name and the index
// exactly as they were; the index is rebuilt only after the new lines are in place.
int CSVTiedosto::LoadFile(const std::string& fileName, std::string* why) {
    std::vector<std::string> lines;
    if (!ReadTextLines(fileName, lines, why)) return -1;
    lines_ = std::move(lines);
    fileName_ = fileName;
    Rebuild();
    return 0;
}

// Clearing the name means a later SaveFile() without a name writes nothing and still returns 0,
// because an empty name is shorter than two characters.
void CSVTiedosto::Assign(const std::vector<std::string>& lines) {
    lines_ = lines;
    fileName_.clear();
    Rebuild();
}

int CSVTiedosto::SaveFile(const std::string& fileName) {
    if (!fileName.empty()) fileName_ = fileName;
    // A name of zero or one character writes nothing and still counts as success (0), so callers
    // cannot tell a skipped save from a written one.
    if (fileName_.size() <= 1) return 0;
    return WriteTextLines(fileName_, lines_) ? 0 : -1;
}

const char* CSVTiedosto::Line(int group, int n) const {
    long long line;
    if (group <= 0) {
        line = static_cast<long long>(n) - 1;
    } else {
        const int g = index_.Find(group);
        if (g < 0) return kNoText;
        line = static_cast<long long>(index_.headerLine[static_cast<std::size_t>(g)]) + n;
    }
    if (line < 0 || line >= static_cast<long long>(lines_.size())) return kNoText;
    return lines_[static_cast<std::size_t>(line)].c_str();
}

const char* CSVTiedosto::Line(int group, int n, std::string& buffer) const {
    const char* text = Line(group, n);
    // A missing line is recognised by comparing the pointer with kNoText, not by its text, so the
    // buffer keeps its old contents.
    if (text != kNoText) buffer = text;
    return text;
}

const char* CSVTiedosto::Line(int group, int n, char* buffer, std::size_t size) const {
    const char* text = Line(group, n);
    if (text != kNoText) CopyToBuffer(text, buffer, size);
    return text;
}

int CSVTiedosto::LineCount(int group) const {
    const int g = index_.Find(group);
    // Built with negative groups not counted, so a group numbered below 0 reports 0 lines even
    // when lines follow its header.
    return g < 0 ? 0 : index_.count[static_cast<std::size_t>(g)];
}

bool CSVTiedosto::HasGroup(int group) const { return index_.Find(group) >= 0; }

int CSVTiedosto::AddGroup(int group) {
    if (HasGroup(group)) return -1;
    // The header goes last in the file, so appending its entry at the end of the index keeps the
    // index in file order without a Rebuild.
    lines_.push_back(GroupHeader(group));
    index_.headerLine.push_back(static_cast<int>(lines_.size()) - 1);
    index_.number.push_back(group);
    index_.count.push_back(0);
    return 0;
}

int CSVTiedosto::GroupEnd(int group) const {
    const int g = index_.Find(group);
    if (g < 0) return -1;
    // Headers are indexed in file order, so the next entry is the next header line.
    const std::size_t next = static_cast<std::size_t>(g) + 1;
    return next < index_.headerLine.size() ? index_.headerLine[next] : static_cast<int>(lines_.size());
}

void CSVTiedosto::AppendLine(int group, std::string_view text) {
    if (!HasGroup(group)) AddGroup(group);
    const int g = index_.Find(group);
    // Taken after any AddGroup above, so a new group's end is the end of the text, just past its
    // header.
    const int end = GroupEnd(group);
    lines_.insert(lines_.begin() + end, std::string(text));
    // The line is inserted before this test, so Rebuild also indexes the new header.
    if (IsGroupHeader(text)) {
        // A header given as text opens a group of its own: index from scratch.
        Rebuild();
        return;
    }
    // Keep the index current without a full pass: later headers move down one line.
    for (std::size_t i = static_cast<std::size_t>(g) + 1; i < index_.headerLine.size(); ++i) {
        ++index_.headerLine[i];
    }
    // Mirrors Build(lines_, false): lines of a negative group are never counted.
    if (index_.number[static_cast<std::size_t>(g)] >= 0) ++index_.count[static_cast<std::size_t>(g)];
}

void CSVTiedosto::ClearGroup(int group, int withHeader) {
    const int g = index_.Find(group);
    if (g < 0) return;
    // Only exactly 1 removes the header; any other value keeps it.
    const bool header = (withHeader == 1);
    const std::size_t first = static_cast<std::size_t>(index_.headerLine[static_cast<std::size_t>(g)]) + (header ? 0 : 1);
    // The group is at the end of the text with no lines, and its header is kept, so there is
    // nothing to erase.
    if (first >= lines_.size()) return;
    const std::size_t remove = std::min<std::size_t>(
        static_cast<std::size_t>(index_.count[static_cast<std::size_t>(g)]) + (header ? 1 : 0),
        lines_.size() - first);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first),
                 lines_.begin() + static_cast<std::ptrdiff_t>(first + remove));
    // Erasing shifts every later header, so the whole index is rebuilt.
    Rebuild();
}

void CSVTiedosto::Clear() {
    lines_.clear();
    Rebuild();
}

}  // namespace kirvos
