// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli design --report: the printed report of the three-span example as PDF, read back page
// by page with pdftotext (poppler-utils), and its RTF, HTML and SVG forms with their pictures.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kirvos {
namespace {

struct CommandRun {
    int exitCode;
    std::string out;
};

// Runs a shell command; its standard output is returned, with its standard error when withErrors.
CommandRun Shell(const std::string& command, bool withErrors = false) {
    const std::string outFile = ::testing::TempDir() + "kirvos_cli_report_out.txt";
    const int status =
        std::system((command + " >" + outFile + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str());
    std::ifstream in(outFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
}

CommandRun Cli(const std::string& arguments, bool withErrors = false) {
    return Shell(std::string(KIRVOS_BIN_DIR) + "/kirvos-cli " + arguments, withErrors);
}

const std::string kExample = std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1";

#ifdef KIRVOS_WITH_GRAPHICS

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs of blanks as one blank, so that a check reads as the line does.
std::string Squeezed(const std::string& text) { return std::regex_replace(text, std::regex("[ \t]+"), " "); }

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

class CliReport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = ::testing::TempDir() + "kirvos_cli_report/";
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    // The pages of a PDF as pdftotext lays them out.
    static std::vector<std::string> PdfPages(const std::string& pdf) {
        const CommandRun info = Shell("pdfinfo " + pdf);
        std::smatch pages;
        if (info.exitCode != 0 || !std::regex_search(info.out, pages, std::regex(R"(Pages:\s+(\d+))"))) return {};
        std::vector<std::string> texts;
        for (int page = 1; page <= std::stoi(pages[1]); ++page) {
            const std::string n = std::to_string(page);
            texts.push_back(Shell("pdftotext -layout -f " + n + " -l " + n + " " + pdf + " -").out);
        }
        return texts;
    }
    static std::string dir_;
};

std::string CliReport::dir_;

TEST_F(CliReport, PdfOfTheExampleHasEverySectionAndTheHeaderOnEveryPage) {
    ASSERT_EQ(Shell("pdftotext -v").exitCode, 0) << "pdftotext (poppler-utils) is needed: scripts/install-deps.sh";
    const std::string pdf = dir_ + "roof.pdf";
    ASSERT_EQ(Cli("design " + kExample + " --report " + pdf + " --sections all --date 12.12.2026").exitCode, 0);
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 3u);

    std::string all;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string page = Squeezed(pages[i]);
        const std::string where = "page " + std::to_string(i + 1);
        EXPECT_NE(page.find("KIRVOS"), std::string::npos) << where;
        EXPECT_NE(page.find("Design of profiled steel sheeting"), std::string::npos) << where;
        EXPECT_NE(page.find("12.12.2026"), std::string::npos) << where;
        EXPECT_NE(page.find("Page " + std::to_string(i + 1) + " of " + std::to_string(pages.size())),
                  std::string::npos)
            << where;
        EXPECT_NE(page.find("roof_three_spans.ws1"), std::string::npos) << where << ": the footer";
        all += page;
    }
    // Every band, in the report's order.
    const char* bands[] = {"MAIN DATA",
                           "STRUCTURE",
                           "LOADS",
                           "Bending moment envelope [kNm/m]",
                           "Shear force envelope [kN/m]",
                           "Deflection envelope [mm]",
                           "SHEET DESIGN",
                           "FASTENER DESIGN",
                           "FASTENERS TO THE SUPPORTING STRUCTURE",
                           "FASTENERS IN THE SIDE LAPS"};
    std::size_t after = 0;
    for (const char* band : bands) {
        const std::size_t at = all.find(band, after);
        ASSERT_NE(at, std::string::npos) << band << " missing or out of order";
        after = at;
    }
    // The governing checks of the two sheet parts, each on its line with its utilisation in the
    // utilisation column, and the highest utilisation.
    EXPECT_NE(all.find("Highest utilisation = 74.3 %"), std::string::npos);
    EXPECT_NE(all.find("Support D R = 9.14 kN/m Utilisation = 74.3 % support reaction (sheet part 2)"),
              std::string::npos);
    EXPECT_NE(all.find("Support B M/Mr + R/Rr = 0.92 Utilisation = 73.3 % interaction of support moment"),
              std::string::npos);
    // A long label keeps a gap before its value; "Q2 =" has its blank.
    EXPECT_NE(all.find("Steel grade of the support S235"), std::string::npos);
    EXPECT_NE(all.find("Thickness of the supporting member 3.0 mm"), std::string::npos);
    EXPECT_NE(all.find("Q1 = 0.00 kN/m2, Q2 = 1.50 kN/m2"), std::string::npos);
}

TEST_F(CliReport, SectionsDateAndLanguageFollowTheOptions) {
    const std::string pdf = dir_ + "loads.pdf";
    ASSERT_EQ(Cli("design " + kExample + " --report " + pdf +
                  " --sections loads,lap-fasteners --black-and-white --report-language 2 --date 1.2.2027")
                  .exitCode,
              0);
    std::string all;
    for (const std::string& page : PdfPages(pdf)) all += Squeezed(page);
    EXPECT_NE(all.find("1.2.2027"), std::string::npos);
    EXPECT_NE(all.find("KUORMAT"), std::string::npos);
    EXPECT_EQ(all.find("PÄÄTIEDOT"), std::string::npos);
    EXPECT_EQ(all.find("RAKENNE"), std::string::npos);
    EXPECT_EQ(all.find("Käyttöaste = 74.3 %"), std::string::npos);  // no design results band
    EXPECT_EQ(all.find("TUKIRAKENTEESEEN"), std::string::npos);      // only the side laps block
}

TEST_F(CliReport, RtfHtmlAndSvgCarryThePictures) {
    const std::string options = " --sections main,structure,loads,moment --date 12.12.2026";
    for (const char* extension : {"rtf", "html", "svg", "pdf"})
        ASSERT_EQ(Cli("design " + kExample + " --report " + dir_ + "all." + extension + options).exitCode, 0)
            << extension;

    // Product, structure, loads and moment pictures and the header's logo: PNG in the RTF, inline
    // in the HTML (SVG but for the product picture, which is a bitmap).
    const std::string rtf = ReadFile(dir_ + "all.rtf");
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(Count(rtf, "\\pngblip"), 5u);
    EXPECT_NE(rtf.find("{\\field{\\*\\fldinst PAGE}"), std::string::npos);
    const std::string html = ReadFile(dir_ + "all.html");
    EXPECT_EQ(Count(html, "src=\"data:image/svg+xml;base64,"), 3u);
    EXPECT_EQ(Count(html, "src=\"data:image/png;base64,"), 1u);
    EXPECT_NE(html.find("Bending moment envelope [kNm/m]"), std::string::npos);

    // One SVG file a page of the PDF.
    const std::size_t pages = PdfPages(dir_ + "all.pdf").size();
    ASSERT_GE(pages, 2u);
    for (std::size_t page = 1; page <= pages; ++page) {
        const std::string svg = ReadFile(dir_ + "all-" + std::to_string(page) + ".svg");
        EXPECT_NE(svg.find("<svg"), std::string::npos) << page;
        EXPECT_NE(svg.find("KIRVOS"), std::string::npos) << page;
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ + "all-" + std::to_string(pages + 1) + ".svg"));
}

const std::string kDiaphragm = std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_diaphragm.ws1";
// Its support screws fail the ductility check (bearing outruns shear): designed, a check above 100 %.
constexpr int kDiaphragmExit = 3;

// The words (runs of letters) of a text.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    const std::regex word(R"([A-Za-z\x80-\xFF]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
        words.insert(it->str());
    return words;
}

// The diaphragm example has the report's longest result lines: the diaphragm's lateral deflection
// and, with its support screws, the fasteners' ratio of bearing to shear resistance. In both
// languages, every word of the PDF is a word of the report's text (a word broken across two lines
// or two columns would leave pieces that are none), no number carries a thousands separator, and
// page 1 names the product and the thickness.
TEST_F(CliReport, LongLinesKeepTheirWordsWholeInBothLanguages) {
    const std::string sections = " --sections main,structure,loads,diaphragm,design,fasteners";
    for (const int language : {1, 2}) {
        const std::string name = dir_ + "diaphragm-" + std::to_string(language);
        const std::string options = sections + " --report-language " + std::to_string(language) + " --date 2027-01-01";
        ASSERT_EQ(Cli("design " + kDiaphragm + " --report " + name + ".pdf" + options).exitCode, kDiaphragmExit);
        ASSERT_EQ(Cli("design " + kDiaphragm + " --report " + name + ".txt" + options).exitCode, kDiaphragmExit);
        std::set<std::string> known = Words(ReadFile(name + ".txt"));
        // The page header and footer, and the texts of the pictures.
        for (const char* word : {"KIRVOS", "Design", "of", "profiled", "steel", "sheeting", "Page", "Poimulevyjen",
                                 "mitoitus", "Sivu", "roof", "diaphragm", "ws", "cos", "x"})
            known.insert(word);
        const std::vector<std::string> pages = PdfPages(name + ".pdf");
        ASSERT_GE(pages.size(), 4u);
        std::string all;
        for (const std::string& page : pages) all += page;
        for (const std::string& word : Words(all)) EXPECT_TRUE(known.count(word)) << language << ": \"" << word << "\"";
        EXPECT_FALSE(std::regex_search(all, std::regex(R"((^|[^0-9.,])[0-9]{1,3},[0-9]{3}([^0-9]|$))")))
            << "a number with a thousands separator";
        const std::string first = Squeezed(pages.front());
        EXPECT_NE(first.find("KP 135/930"), std::string::npos) << "the product on page 1";
        EXPECT_NE(first.find(language == 1 ? "1.20 mm (1, 2)" : "1,20 mm (1, 2)"), std::string::npos);
        const std::string text = Squeezed(all);
        if (language == 1) {
            EXPECT_NE(text.find("Ratio of bearing to shear resistance = 106.5 %"), std::string::npos);
            EXPECT_NE(text.find("Lateral deflection of the diaphragm under W1 = 2.93 mm"), std::string::npos);
            EXPECT_NE(text.find("M = -8.20 kNm/m"), std::string::npos) << "moments per metre of width";
            EXPECT_NE(text.find("not applicable: V/Vr below 0.5"), std::string::npos);
        } else {
            // The Finnish report writes its numbers with a decimal comma.
            EXPECT_NE(text.find("Käyttöaste = 74,3 %"), std::string::npos);
            EXPECT_NE(text.find("= 106,5 %"), std::string::npos);
        }
    }
}

// The curves write their numbers as the report does: no thousands separator on the length axis,
// the report language's decimal mark on the value axis and at the extremes.
TEST_F(CliReport, CurvesWriteNumbersAsTheReportDoes) {
    for (const int language : {1, 2}) {
        const std::string pdf = dir_ + "curves-" + std::to_string(language) + ".pdf";
        ASSERT_EQ(Cli("design " + kDiaphragm + " --report " + pdf + " --sections moment,shear,deflection" +
                      " --report-language " + std::to_string(language))
                      .exitCode,
                  kDiaphragmExit);
        std::string all;
        for (const std::string& page : PdfPages(pdf)) all += page;
        EXPECT_FALSE(std::regex_search(all, std::regex(R"((^|[^0-9.,])[0-9]{1,3},[0-9]{3}([^0-9]|$))"))) << language;
        EXPECT_NE(all.find("10000"), std::string::npos) << language;
        EXPECT_NE(all.find(language == 1 ? "-8.20" : "-8,20"), std::string::npos) << language;
        EXPECT_EQ(all.find(language == 1 ? "-8,20" : "-8.20"), std::string::npos) << language;
        // The value axis's title with its unit, never cut.
        EXPECT_NE(all.find(language == 1 ? "[kN/m]" : "[kN/m]"), std::string::npos) << language;
        EXPECT_EQ(all.find("[..."), std::string::npos) << language;
    }
}

// The PDF names itself: title, subject, keywords with the product, the program; one font, DejaVu
// Sans, embedded; --pdfa writes an archive file that says so in its XMP metadata.
TEST_F(CliReport, PdfMetadataOneEmbeddedFontAndTheArchiveForm) {
    const std::string pdf = dir_ + "meta.pdf";
    const std::string archive = dir_ + "archive.pdf";
    ASSERT_EQ(Cli("design " + kDiaphragm + " --report " + pdf + " --sections all").exitCode, kDiaphragmExit);
    ASSERT_EQ(Cli("design " + kDiaphragm + " --report " + archive + " --pdfa").exitCode, kDiaphragmExit);
    const std::string info = Shell("pdfinfo " + pdf).out;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Title:\s+roof_diaphragm\.ws1)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Subject:\s+\S)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Keywords:\s+.*KP 135/930)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Creator:\s+Kirvos \d)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Author:)"))) << info;

    for (const std::string& file : {pdf, archive}) {
        // pdffonts: name, type, encoding, then emb sub uni object ID; one line a font after the rule.
        const std::string fonts = Shell("pdffonts " + file).out;
        std::istringstream lines(fonts.substr(fonts.find("---")));
        std::string line;
        std::getline(lines, line);
        int count = 0;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::vector<std::string> tokens{std::istream_iterator<std::string>(fields), {}};
            if (tokens.size() < 6) continue;
            ++count;
            EXPECT_NE(tokens.front().find("DejaVuSans"), std::string::npos) << fonts;
            EXPECT_EQ(tokens[tokens.size() - 5], "yes") << "embedded: " << fonts;
        }
        EXPECT_GE(count, 1) << fonts;
    }
    const std::string meta = Shell("pdfinfo -meta " + archive).out;
    EXPECT_NE(meta.find("<pdfaid:part>1</pdfaid:part>"), std::string::npos) << meta;
    EXPECT_NE(meta.find("<pdfaid:conformance>B</pdfaid:conformance>"), std::string::npos) << meta;
    EXPECT_EQ(Shell("pdfinfo -meta " + pdf).out.find("pdfaid:part"), std::string::npos);
    EXPECT_EQ(Cli("design " + kDiaphragm + " --report " + dir_ + "r.rtf --pdfa").exitCode, 2);
}

// The editable reports as a word processor reads them: LibreOffice opens the ODT and the RTF and
// finds every section heading and table header, and the tables as tables.
TEST_F(CliReport, WordProcessorReadsTheOdtAndTheRtf) {
    if (Shell("soffice --version").exitCode != 0) GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) is not installed";
    for (const char* extension : {"odt", "rtf"}) {
        const std::string file = dir_ + "editable." + extension;
        ASSERT_EQ(Cli("design " + kDiaphragm + " --report " + file + " --sections all --date 2027-01-01").exitCode,
                  kDiaphragmExit);
        const std::string out = dir_ + "converted-" + extension;
        ASSERT_EQ(Shell("HOME=" + dir_ + " timeout 180 soffice --headless --convert-to txt:Text --outdir " + out + " " +
                        file)
                      .exitCode,
                  0)
            << extension;
        const std::string text = ReadFile(out + "/editable.txt");
        for (const char* heading : {"MAIN DATA", "STRUCTURE", "Spans", "Supports", "Sheet parts", "LOADS",
                                    "Ultimate limit state", "DIAPHRAGM ACTION", "SHEET DESIGN", "FASTENER DESIGN",
                                    "FASTENERS TO THE SUPPORTING STRUCTURE", "FASTENERS IN THE SIDE LAPS",
                                    "Length [mm]", "Span joint", "Width [mm]", "Support piece [mm]", "Doubling",
                                    "Unfavourable", "Favourable", "Combination factor ψ0", "Position", "Value"})
            EXPECT_NE(text.find(heading), std::string::npos) << extension << ": " << heading;
        // Table cells come out one a line: the label and its value are cells of their own.
        EXPECT_NE(text.find("Design standard\nEN 1993-1-3"), std::string::npos) << extension;
        EXPECT_NE(text.find("Ratio of bearing to shear resistance = 106.5 %"), std::string::npos) << extension;
    }
    // The ODT's headings are the word processor's headings (its entries are stored, not compressed:
    // content.xml reads in the file as it is).
    const std::string content = ReadFile(dir_ + "editable.odt");
    EXPECT_NE(content.find("<text:h text:style-name=\"Heading_20_1\" text:outline-level=\"1\">"), std::string::npos);
    EXPECT_NE(content.find("<table:table-header-rows>"), std::string::npos);
    const std::string rtf = ReadFile(dir_ + "editable.rtf");
    EXPECT_NE(rtf.find("\\trowd"), std::string::npos);
    EXPECT_NE(rtf.find("\\s1\\outlinelevel0"), std::string::npos);
    // The logo in the page header.
    const std::size_t header = rtf.find("{\\header");
    ASSERT_NE(header, std::string::npos);
    EXPECT_LT(rtf.find("\\pngblip", header), rtf.find("{\\footer"));
}

// The HTML: its language, headings and tables, and a style sheet for printing.
TEST_F(CliReport, HtmlHasTablesHeadingsLanguageAndPrintStyle) {
    const std::string html = dir_ + "fi.html";
    ASSERT_EQ(Cli("design " + kDiaphragm + " --report " + html + " --report-language 2").exitCode, kDiaphragmExit);
    const std::string text = ReadFile(html);
    EXPECT_NE(text.find("<html lang=\"fi\">"), std::string::npos);
    EXPECT_NE(text.find("<h1>"), std::string::npos);
    EXPECT_NE(text.find("<table class=\"t\">"), std::string::npos);
    EXPECT_NE(text.find("<thead>"), std::string::npos);
    EXPECT_NE(text.find("@media print"), std::string::npos);
}

TEST_F(CliReport, AFailedWriteIsReported) {
    const std::string missing = dir_ + "no such folder/";
    for (const char* extension : {"pdf", "svg", "rtf", "html", "txt"}) {
        const std::string file = missing + "r." + extension;
        const CommandRun run = Cli("design " + kExample + " --report '" + file + "'", true);
        EXPECT_EQ(run.exitCode, 1) << extension;
        EXPECT_NE(run.out.find("cannot write report " + file + ": the file could not be written"), std::string::npos)
            << run.out;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

#endif

TEST(CliReportOptions, UsageErrors) {
    const char* wrong[] = {
        "--sections main",                          // without --report
        "--report r.txt --sections",                // no list
        "--report r.txt --sections main,torque",    // no such item
        "--report r.txt --sections ,",              // empty items
        "--report r.txt --date",                    // no date
        "--black-and-white",                        // without --report
    };
    for (const char* options : wrong) {
        const CommandRun run = Cli("design " + kExample + " " + options, true);
        EXPECT_EQ(run.exitCode, 2) << options << ": " << run.out;
        EXPECT_NE(run.out.find("usage:"), std::string::npos) << options;
    }
}

}  // namespace
}  // namespace kirvos
