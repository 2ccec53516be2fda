// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped help: every document the language files name exists, every page exists in both
// languages, and every link between the pages (and to the data sources) leads to a file and, with a
// fragment, to an element of that id.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "records/language_dictionary.h"

namespace kirvos {
namespace {

namespace fs = std::filesystem;

// The data folder is set at build time by KIRVOS_DATA_DIR; every path the tests check is taken
// relative to it.
const fs::path kData = KIRVOS_DATA_DIR;

// Reads the whole file byte for byte; a file that cannot be opened gives an empty string, which
// then holds no id.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The search is recursive, so pages of both language folders are collected.
std::vector<fs::path> Pages() {
    std::vector<fs::path> pages;
    for (const auto& entry : fs::recursive_directory_iterator(kData / "help")) {
        if (entry.path().extension() == ".html") pages.push_back(entry.path());
    }
    return pages;
}

TEST(HelpPages, EveryNamedDocumentIsShipped) {
    for (const char* file : {"lang001.dat", "lang002.dat"}) {
        KieliSanasto texts;
        ASSERT_EQ(texts.LoadTexts((kData / file).string()), 0) << file;
        // Texts of key 304 are numbered from 1; each language file must name at least 19 documents
        // there.
        ASSERT_GE(texts.TextCount(304), 19) << file;
        std::set<std::string> names;
        for (int n = 1; n <= texts.TextCount(304); ++n) {
            const std::string name = texts.Text(304, n);
            EXPECT_TRUE(fs::is_regular_file(kData / name)) << file << ": document " << n << " " << name;
            // insert reports false for a name already in the set, so a document named twice fails
            // here.
            EXPECT_TRUE(names.insert(name).second) << file << ": document " << n << " named twice";
        }
    }
}

// Only the entry names directly in each folder are compared, so a page missing from either
// language makes the sets differ.
TEST(HelpPages, EveryPageInBothLanguages) {
    std::set<std::string> en, fi;
    for (const auto& e : fs::directory_iterator(kData / "help/en")) en.insert(e.path().filename().string());
    for (const auto& e : fs::directory_iterator(kData / "help/fi")) fi.insert(e.path().filename().string());
    EXPECT_EQ(en, fi);
}

TEST(HelpPages, LinksLeadSomewhere) {
    // Captures the double-quoted value of every href or src attribute; single-quoted values are
    // not matched.
    const std::regex link(R"re((?:href|src)="([^"]*)")re");
    const std::vector<fs::path> pages = Pages();
    ASSERT_FALSE(pages.empty());
    for (const fs::path& page : pages) {
        const std::string text = Read(page);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[1];
            SCOPED_TRACE(page.filename().string() + " -> " + target);
            ASSERT_FALSE(target.empty());
            // Web addresses are skipped, since they lead outside the shipped files.
            if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0) continue;
            const std::size_t hash = target.find('#');
            const std::string file = target.substr(0, hash);
            // A link holding only a fragment, such as "#top", resolves to the page itself.
            // lexically_normal removes ".." so that the prefix check below compares real
            // locations.
            const fs::path resolved = file.empty() ? page : (page.parent_path() / file).lexically_normal();
            ASSERT_TRUE(fs::is_regular_file(resolved)) << resolved;
            // Nothing outside the data folder, which is all an installation ships.
            EXPECT_EQ(resolved.string().rfind(kData.lexically_normal().string(), 0), 0u) << resolved;
            if (hash != std::string::npos) {
                // The element is found by a plain text search for id="…" with double quotes.
                const std::string id = "id=\"" + target.substr(hash + 1) + "\"";
                EXPECT_NE(Read(resolved).find(id), std::string::npos) << "no element " << id;
            }
        }
    }
}

}  // namespace
}  // namespace kirvos
