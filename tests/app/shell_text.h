// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command-line tests need to run kirvos-cli through the shell and read what it wrote.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kirvos::clitest {

// The text as one single-quoted shell word (a ' inside becomes '\'').
inline std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace kirvos::clitest
