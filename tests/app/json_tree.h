// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A JSON document as a tree, for comparing the command line's output with stored files: reading,
// a comparison that names every field that differs, and a layout that keeps stored files readable
// in a diff (one record a line).

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace kirvos::testing {

struct JsonValue {
    enum Kind { kNull, kBool, kNumber, kString, kArray, kObject };
    Kind kind = kNull;
    std::string text;   // scalars: the token as written (strings with their quotes and escapes)
    double number = 0;  // kNumber
    std::vector<std::string> keys;  // kObject, in document order
    std::vector<JsonValue> items;   // kArray elements, or kObject values in the order of keys

    bool IsContainer() const { return kind == kArray || kind == kObject; }
};

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    // The whole text as one value; false with error set at the first fault.
    bool Read(JsonValue& value, std::string& error) {
        if (!Value(value) || (Skip(), pos_ != s_.size())) {
            error = error_.empty() ? "text after the value" : error_;
            error += " at offset " + std::to_string(pos_);
            return false;
        }
        return true;
    }

private:
    void Skip() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t'))
            ++pos_;
    }
    bool Fail(const char* why) {
        error_ = why;
        return false;
    }
    bool Value(JsonValue& v) {
        Skip();
        if (pos_ >= s_.size()) return Fail("end of text");
        const char c = s_[pos_];
        if (c == '{') return Object(v);
        if (c == '[') return Array(v);
        if (c == '"') return String(v);
        for (const char* word : {"null", "true", "false"}) {
            if (s_.substr(pos_, std::string_view(word).size()) == word) {
                v.kind = word[0] == 'n' ? JsonValue::kNull : JsonValue::kBool;
                v.text = word;
                pos_ += v.text.size();
                return true;
            }
        }
        return Number(v);
    }
    bool Number(JsonValue& v) {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && std::string_view("+-0123456789.eE").find(s_[pos_]) != std::string_view::npos)
            ++pos_;
        if (pos_ == start) return Fail("not a value");
        v.kind = JsonValue::kNumber;
        v.text = std::string(s_.substr(start, pos_ - start));
        char* end = nullptr;
        v.number = std::strtod(v.text.c_str(), &end);
        return *end == '\0' ? true : Fail("bad number");
    }
    bool String(JsonValue& v) {
        const std::size_t start = pos_++;
        while (pos_ < s_.size() && s_[pos_] != '"') pos_ += s_[pos_] == '\\' ? 2 : 1;
        if (pos_ >= s_.size()) return Fail("unterminated string");
        ++pos_;
        v.kind = JsonValue::kString;
        v.text = std::string(s_.substr(start, pos_ - start));
        return true;
    }
    // After an element: 0 at a comma (another element follows), 1 at the closing bracket, -1 else.
    int AfterElement(char close) {
        Skip();
        if (pos_ < s_.size() && (s_[pos_] == ',' || s_[pos_] == close)) return s_[pos_++] == ',' ? 0 : 1;
        return -1;
    }
    bool Array(JsonValue& v) {
        v.kind = JsonValue::kArray;
        ++pos_;
        Skip();
        if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
        while (true) {
            v.items.emplace_back();
            if (!Value(v.items.back())) return false;
            if (const int next = AfterElement(']'); next != 0) return next > 0 || Fail("expected , or ]");
        }
    }
    bool Object(JsonValue& v) {
        v.kind = JsonValue::kObject;
        ++pos_;
        Skip();
        if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
        while (true) {
            Skip();
            JsonValue key;
            if (pos_ >= s_.size() || s_[pos_] != '"' || !String(key)) return Fail("expected a key");
            v.keys.push_back(key.text.substr(1, key.text.size() - 2));
            Skip();
            if (pos_ >= s_.size() || s_[pos_] != ':') return Fail("expected :");
            ++pos_;
            v.items.emplace_back();
            if (!Value(v.items.back())) return false;
            if (const int next = AfterElement('}'); next != 0) return next > 0 || Fail("expected , or }");
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    std::string error_;
};

// Numbers agree when they differ by at most `relative` of the larger magnitude; a floor of 1e-9 (of
// mm, N or N*mm: far below any printed digit) keeps values that are zero up to rounding equal.
inline bool SameNumber(double a, double b, double relative) {
    return std::fabs(a - b) <= std::max(relative * std::max(std::fabs(a), std::fabs(b)), 1e-9);
}

// Appends "path: actual != golden" for every field of actual that differs from golden (numbers
// within `relative`, everything else exactly, objects with the same keys in the same order).
inline void CompareJson(const JsonValue& actual, const JsonValue& golden, const std::string& path, double relative,
                        std::vector<std::string>& differences) {
    auto differ = [&](const std::string& what) { differences.push_back(path + ": " + what); };
    if (actual.kind != golden.kind) return differ("not the same kind of value");
    switch (actual.kind) {
    case JsonValue::kNumber:
        if (!SameNumber(actual.number, golden.number, relative)) differ(actual.text + " != " + golden.text + " (golden)");
        return;
    case JsonValue::kArray:
        if (actual.items.size() != golden.items.size()) {
            return differ(std::to_string(actual.items.size()) + " elements != " + std::to_string(golden.items.size()) +
                          " (golden)");
        }
        for (std::size_t i = 0; i < actual.items.size(); ++i) {
            CompareJson(actual.items[i], golden.items[i], path + "[" + std::to_string(i) + "]", relative, differences);
        }
        return;
    case JsonValue::kObject:
        if (actual.keys != golden.keys) return differ("not the same keys");
        for (std::size_t i = 0; i < actual.items.size(); ++i) {
            CompareJson(actual.items[i], golden.items[i], path + "." + actual.keys[i], relative, differences);
        }
        return;
    default:
        if (actual.text != golden.text) differ(actual.text + " != " + golden.text + " (golden)");
    }
}

// The value written with a container of scalars on one line and other containers one element a
// line, indented by two spaces a level; scalars exactly as read.
inline void WriteJson(const JsonValue& v, std::string& out, int indent = 0) {
    if (!v.IsContainer()) {
        out += v.text;
        return;
    }
    const bool object = v.kind == JsonValue::kObject;
    bool flat = true;
    for (const JsonValue& item : v.items) flat = flat && (!item.IsContainer() || item.items.empty());
    out += object ? '{' : '[';
    for (std::size_t i = 0; i < v.items.size(); ++i) {
        if (i > 0) out += ',';
        if (flat) {
            if (i > 0) out += ' ';
        } else {
            out += '\n' + std::string(static_cast<std::size_t>(indent + 2), ' ');
        }
        if (object) out += '"' + v.keys[i] + "\": ";
        WriteJson(v.items[i], out, indent + 2);
    }
    if (!flat && !v.items.empty()) out += '\n' + std::string(static_cast<std::size_t>(indent), ' ');
    out += object ? '}' : ']';
}

}  // namespace kirvos::testing
