// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_vector.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "records/atomic_file.h"
#include "records/field_parsing.h"
#include "records/number_format.h"
#include "records/text_lines.h"

namespace kirvos {

// Negative counts become 0 fields; a null text array or null entry leaves the text field with no
// text, and null real or integer arrays leave zeros. Non-null arrays must hold at least as many
// entries as the field count.
DOFalkio::DOFalkio(int textCount, int intCount, int realCount, const char* const* texts,
                   const double* reals, const int* integers)
    : texts_(static_cast<std::size_t>(std::max(textCount, 0))),
      reals_(static_cast<std::size_t>(std::max(realCount, 0)), 0.0),
      ints_(static_cast<std::size_t>(std::max(intCount, 0)), 0) {
    if (texts) {
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            if (texts[i]) texts_[i].emplace(texts[i]);
        }
    }
    if (reals) std::copy(reals, reals + reals_.size(), reals_.begin());
    if (integers) std::copy(integers, integers + ints_.size(), ints_.begin());
}

void DOFalkio::SetText(int field, const char* text) {
    // An out-of-range field is ignored; a null text clears the field to no text, which differs
    // from an empty text.
    if (field < 0 || field >= TextCount()) return;
    if (text) texts_[field].emplace(text);
    else texts_[field].reset();
}

void DOFalkio::SetText(int field, std::string_view text) {
    if (field < 0 || field >= TextCount()) return;
    // A string_view always stores a text, even when it is empty.
    texts_[field].emplace(text);
}

DOFvektori::DOFvektori(int capacity, int increment) : capacity_(capacity), increment_(increment) {}

void DOFvektori::DefineFields(int texts, int integers, int reals) {
    textFields_ = std::max(texts, 0);
    intFields_ = std::max(integers, 0);
    realFields_ = std::max(reals, 0);
    // Redefining the fields resets every per-field setting, such as a real field's decimals, to
    // its default.
    textInfo_.assign(static_cast<std::size_t>(textFields_), DOFtextField{});
    intInfo_.assign(static_cast<std::size_t>(intFields_), DOFintField{});
    realInfo_.assign(static_cast<std::size_t>(realFields_), DOFrealField{});
    // The map starts with the total field count and then lists the kinds in the order text,
    // integer, real, which is the order of fields in a file line: 2 texts, 1 integer and 3 reals
    // give {6, T, T, I, R, R, R}.
    fieldMap_.assign(1, textFields_ + intFields_ + realFields_);
    fieldMap_.insert(fieldMap_.end(), static_cast<std::size_t>(textFields_), kFieldText);
    fieldMap_.insert(fieldMap_.end(), static_cast<std::size_t>(intFields_), kFieldInt);
    fieldMap_.insert(fieldMap_.end(), static_cast<std::size_t>(realFields_), kFieldReal);
}

bool DOFvektori::Grow() {
    if (capacity_ <= 0) return false;
    // With capacity 20 and increment 20, adding when 19 records exist raises the capacity to 40;
    // the capacity only counts, since the vector grows by itself.
    if (Count() > capacity_ - 2) {
        // Without an increment the table could not keep its last slot free: it is full.
        if (increment_ <= 0) return false;
        capacity_ += increment_;
    }
    return true;
}

int DOFvektori::Insert(DOFalkio&& record) {
    // Clamping keeps any position InsertPosition returns within 0..Count.
    const int position = std::clamp(InsertPosition(record), 0, Count());
    records_.insert(records_.begin() + position, std::move(record));
    return position;
}

int DOFvektori::Add(const char* const* texts, const double* reals, const int* integers) {
    // The capacity is checked before the record is built, so a full table returns -1 with nothing
    // changed.
    if (!Grow()) return -1;
    return Insert(DOFalkio(textFields_, intFields_, realFields_, texts, reals, integers));
}

int DOFvektori::Add(const std::vector<std::string>& texts, const std::vector<double>& reals,
                    const std::vector<int>& integers) {
    if (!Grow()) return -1;
    DOFalkio record(textFields_, intFields_, realFields_, nullptr, nullptr, nullptr);
    // Shorter vectors leave the remaining fields at no text or zero, and entries beyond the field
    // count are ignored.
    const int t = std::min(textFields_, static_cast<int>(texts.size()));
    for (int i = 0; i < t; ++i) record.SetText(i, std::string_view(texts[i]));
    const int r = std::min(realFields_, static_cast<int>(reals.size()));
    for (int i = 0; i < r; ++i) record.SetReal(i, reals[i]);
    const int n = std::min(intFields_, static_cast<int>(integers.size()));
    for (int i = 0; i < n; ++i) record.SetInt(i, integers[i]);
    return Insert(std::move(record));
}

void DOFvektori::Change(int record, const char* const* texts, const double* reals,
                        const int* integers) {
    DOFalkio* target = MutableRecord(record);
    // An invalid record index leaves everything unchanged; a non-null array must hold an entry for
    // every field of its kind.
    if (!target) return;
    if (texts) {
        for (int i = 0; i < textFields_; ++i) target->SetText(i, texts[i]);
    }
    if (reals) {
        for (int i = 0; i < realFields_; ++i) target->SetReal(i, reals[i]);
    }
    if (integers) {
        for (int i = 0; i < intFields_; ++i) target->SetInt(i, integers[i]);
    }
}

void DOFvektori::SetText(int record, int field, const char* text) {
    if (DOFalkio* target = MutableRecord(record)) target->SetText(field, text);
}

void DOFvektori::SetText(int record, int field, std::string_view text) {
    if (DOFalkio* target = MutableRecord(record)) target->SetText(field, text);
}

void DOFvektori::SetInt(int record, int field, int value) {
    if (DOFalkio* target = MutableRecord(record)) target->SetInt(field, value);
}

void DOFvektori::SetReal(int record, int field, double value) {
    if (DOFalkio* target = MutableRecord(record)) target->SetReal(field, value);
}

int DOFvektori::AssignRecords(const DOFvektori& other) {
    // Records are copied only between tables of the same field layout, otherwise -1; the capacity
    // can only grow here.
    if (other.textFields_ != textFields_ || other.intFields_ != intFields_ || other.realFields_ != realFields_) {
        return -1;
    }
    if (&other == this) return 0;
    records_ = other.records_;
    capacity_ = std::max(capacity_, other.capacity_);
    return 0;
}

bool DOFvektori::SameRecords(const DOFvektori& other) const {
    return other.textFields_ == textFields_ && other.intFields_ == intFields_ &&
           other.realFields_ == realFields_ && other.records_ == records_;
}

int DOFvektori::Remove(int record) {
    // Records after the removed one each move down one position.
    if (record < 0 || record >= Count()) return -1;
    records_.erase(records_.begin() + record);
    return 0;
}

void DOFvektori::Clear() { records_.clear(); }

// The position is Count(), so records stay in the order they were added.
int DOFvektori::InsertPosition(const DOFalkio&) const { return Count(); }

int DOFvektori::ReadLine(std::string_view line) {
    std::vector<std::string> texts(static_cast<std::size_t>(textFields_));
    std::vector<double> reals(static_cast<std::size_t>(realFields_), 0.0);
    std::vector<int> integers(static_cast<std::size_t>(intFields_), 0);
    // ParseFields fills the three arrays in the order given by fieldMap_.
    const int code = ParseFields(separator_, line, fieldMap_, texts.data(), reals.data(),
                                 integers.data());
    if (code < 0) return code;
    // Parsed texts are texts (possibly empty), never "no text".
    std::vector<const char*> textPointers(texts.size());
    // The pointers stay valid until texts is destroyed, and the record built by Add stores its own
    // copies of the texts.
    for (std::size_t i = 0; i < texts.size(); ++i) textPointers[i] = texts[i].c_str();
    // Add fails only when the table is full, and that failure is reported as -1.
    if (Add(textPointers.data(), reals.data(), integers.data()) < 0) return -1;
    return 1;
}

int DOFvektori::Decimals(int realField) const {
    // A field outside the defined reals is written with 3 decimals.
    if (realField < 0 || realField >= realFields_) return 3;
    return realInfo_[static_cast<std::size_t>(realField)].decimals;
}

void DOFvektori::SetDecimals(int realField, int decimals) {
    if (realField < 0 || realField >= realFields_) return;
    realInfo_[static_cast<std::size_t>(realField)].decimals = decimals;
}

int DOFvektori::WriteLine(int record, std::string* buffer) const {
    const DOFalkio* source = Record(record);
    if (!source) return 0;
    std::string line;
    int needed = 0;
    int textIndex = 0, intIndex = 0, realIndex = 0;
    // Entry 0 of the map is the field count, so the walk starts at 1 and takes the next field of
    // each kind in turn.
    for (std::size_t k = 1; k < fieldMap_.size(); ++k) {
        const std::size_t start = line.size();
        switch (fieldMap_[k]) {
            case kFieldText: {
                const char* text = source->Text(textIndex++);
                // A field with no text is written as "?".
                line += text ? text : "?";
                break;
            }
            case kFieldInt:
                AppendInt(line, source->Int(intIndex++));
                break;
            case kFieldReal: {
                const int decimals = Decimals(realIndex);
                AppendReal(line, source->Real(realIndex++), decimals);
                break;
            }
            default:
                break;
        }
        // Each field adds its length plus 2, so fields "A" and "12" give 3 + 4 = 7, while the line
        // "A;12" has 4 characters.
        needed += static_cast<int>(line.size() - start) + 2;
        line += separator_;
    }
    // Only the separator written after the last field is removed.
    if (!line.empty() && line.back() == separator_) line.pop_back();
    if (buffer) *buffer = std::move(line);
    return needed;
}

std::string DOFvektori::Line(int record) const {
    std::string line;
    WriteLine(record, &line);
    return line;
}

namespace {

// "day.month.year" of the file's modification time in local time; "?" when unknown.
std::string FileDateText(const std::string& fileName) {
    std::error_code error;
    // The error_code overload reports a missing file as "?" instead of throwing.
    const auto stamp = std::filesystem::last_write_time(fileName, error);
    if (error) return "?";
    const auto system = std::chrono::file_clock::to_sys(stamp);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return "?";
    // tm_mon counts from 0 and tm_year counts from 1900, so both are shifted to calendar numbers.
    return FormatInt(local.tm_mday) + "." + FormatInt(local.tm_mon + 1) + "." +
           FormatInt(local.tm_year + 1900);
}

}  // namespace

int DOFvektori::LoadFile(const std::string& fileName, int clearFirst) {
    // Only the value 1 clears; any other value appends the file's records to those already held.
    if (clearFirst == 1) Clear();
    // Only a regular file of a bounded size (file_reading.h); the byte-order mark and CR line ends
    // are dropped there.
    std::vector<std::string> lines;
    if (!ReadTextLines(fileName, lines)) return -1;
    // The name and date are recorded only after the file has been read.
    fileName_ = fileName;
    fileDate_ = FileDateText(fileName);

    int taken = 0;
    for (const std::string& line : lines) {
        // maxFileLines_ limits all lines taken, comment lines included.
        if (taken >= maxFileLines_) break;
        ++taken;
        // Lines starting with "//" are skipped but still count toward the limit.
        if (line.compare(0, 2, "//") == 0) continue;
        // A blank line still carries its line end, so its first numeric field counts as missing
        // (an empty record line in memory, by contrast, reads as a record of zeros).
        const int code = ReadLine(line.empty() ? std::string_view("\n") : std::string_view(line));
        // Loading stops at the first bad line, and records added from earlier lines stay.
        if (code < 0) return code;
    }
    return 0;
}

int DOFvektori::SaveFile(const std::string& fileName) {
    if (!fileName.empty()) fileName_ = fileName;
    // An empty argument reuses the stored name; with no stored name, or the name "?", nothing is
    // written.
    if (fileName_.empty() || fileName_ == "?") return -1;
    std::string content;
    std::string line;
    for (int i = 0; i < Count(); ++i) {
        WriteLine(i, &line);
        // Each record is written as one line ending in '\n'.
        content += line;
        content += '\n';
    }
    std::string error;
    // Only 0 or -1 reaches the caller, and the error text from WriteFileWhole is dropped.
    return WriteFileWhole(fileName_, content, error) ? 0 : -1;
}

}  // namespace kirvos
