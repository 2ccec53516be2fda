// kirvos-cli design --report: the printed report of the three-span example as PDF, read back page
// by page with pdftotext (poppler-utils), and its RTF, HTML and SVG forms with their pictures.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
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
    EXPECT_NE(all.find("Support D R = 9.14 kN Utilisation = 74.3 % support reaction (sheet part 2)"), std::string::npos);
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

    // Product, structure, loads and moment pictures: PNG in the RTF, inline in the HTML (SVG but
    // for the product picture, which is a bitmap).
    const std::string rtf = ReadFile(dir_ + "all.rtf");
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(Count(rtf, "\\pngblip"), 4u);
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
