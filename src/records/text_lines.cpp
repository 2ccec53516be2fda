// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/text_lines.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "records/atomic_file.h"
#include "records/file_reading.h"
#include "records/number_format.h"

namespace kirvos {

bool ReadTextLines(const std::string& fileName, std::vector<std::string>& lines, std::string* why) {
    std::string content;
    std::string reason;
    // The reason text is passed on only when the caller gave a place for it; lines is not touched
    // on failure.
    if (!ReadWholeFile(fileName, content, reason)) {
        if (why) *why = reason;
        return false;
    }
    std::vector<std::string> result;
    // Skips a leading byte-order mark, as the header describes, so it never becomes part of the
    // first line.
    std::size_t start = content.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Each pass takes the text up to the next LF. A final line without LF is kept, and a trailing
    // LF adds no empty line: "a\r\nb" gives "a" and "b", "a\n" gives "a", "\n\n" gives two empty
    // lines.
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const std::size_t next = (end == std::string::npos) ? content.size() : end + 1;
        if (end == std::string::npos) end = content.size();
        // Only one CR right before the line end is removed; CRs elsewhere stay in the line.
        if (end > start && content[end - 1] == '\r') --end;
        result.emplace_back(content, start, end - start);
        start = next;
    }
    lines = std::move(result);
    return true;
}

bool WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines) {
    std::string error;
    // Only success or failure reaches the caller; the error text is dropped.
    return WriteLinesWhole(fileName, lines, error);
}

void CopyToBuffer(const char* text, char* buffer, std::size_t size) {
    if (!buffer || size == 0) return;
    // With size 4, "abcdef" becomes "abc" plus the zero; size - 1 is safe because size 0 returned
    // above.
    const std::size_t length = std::min(std::strlen(text), size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

// compare on a line shorter than seven characters is nonzero, so short lines are never headers.
bool IsGroupHeader(std::string_view line) { return line.compare(0, 7, "[ ==== ") == 0; }

int GroupHeaderNumber(std::string_view line) {
    if (line.size() > 78) line = line.substr(0, 78);
    // Seven characters or fewer leaves nothing after the marker, so the number is 0.
    if (line.size() <= 7) return 0;
    std::string_view rest = line.substr(7);
    std::size_t i = 0;
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
    bool negative = false;
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) negative = rest[i++] == '-';
    long long value = 0;
    for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) {
        // Saturate rather than overflow on a runaway digit string.
        if (value < static_cast<long long>(INT_MAX) + 1) value = value * 10 + (rest[i] - '0');
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Written with FormatInt so that GroupHeaderNumber reads the same number back.
std::string GroupHeader(int group) { return "[ ==== " + FormatInt(group) + " ==== ]"; }

void GroupIndex::Build(const std::vector<std::string>& lines, bool negativeGroupsCount) {
    headerLine.clear();
    number.clear();
    count.clear();
    // -1 means no header seen yet, so lines before the first header are counted to no group.
    int current = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsGroupHeader(lines[i])) {
            headerLine.push_back(static_cast<int>(i));
            number.push_back(GroupHeaderNumber(lines[i]));
            count.push_back(0);
            current = static_cast<int>(number.size()) - 1;
        } else if (current >= 0 && (negativeGroupsCount || number[current] >= 0)) {
            ++count[current];
        }
    }
}

int GroupIndex::Find(int group) const {
    // Searches from the end, so when numbers repeat the last header wins; every lookup is linear
    // in the group count.
    for (int i = Groups() - 1; i >= 0; --i) {
        if (number[static_cast<std::size_t>(i)] == group) return i;
    }
    return -1;
}

}  // namespace kirvos
