// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli design with the picture options: the files it writes, and its usage errors; a
// command line built without the graphics layer refuses the options with a message.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kirvos {
namespace {

struct CliRun {
    int exitCode;
    std::string err;
};

// Runs kirvos-cli with the arguments; standard error is captured, standard output dropped.
CliRun RunCli(const std::string& arguments) {
    const std::string errFile = ::testing::TempDir() + "kirvos_cli_pictures_err.txt";
    const std::string command = std::string(KIRVOS_BIN_DIR) + "/kirvos-cli " + arguments + " >/dev/null 2>" + errFile;
    const int status = std::system(command.c_str());
    std::ifstream in(errFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
}

const std::string kExample = std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1";

TEST(CliPictures, UsageErrors) {
    const char* wrong[] = {
        "--picture out.bmp",        // not a picture format
        "--picture",                // no file
        "--curves torque out.svg",  // no such quantity
        "--curves moment",          // no file
        "--curves moment out.txt",
        "--loads",  // loads of which picture?
    };
    for (const char* options : wrong) {
        const CliRun run = RunCli("design " + kExample + " " + options);
        EXPECT_EQ(run.exitCode, 2) << options << ": " << run.err;
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << options;
    }
}

#ifdef KIRVOS_WITH_GRAPHICS

std::string Head(const std::string& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

TEST(CliPictures, WritesThePictureAndTheCurvesInEachFormat) {
    const std::string dir = ::testing::TempDir() + "kirvos_cli_pictures/";
    std::filesystem::create_directories(dir);
    const CliRun run =
        RunCli("design " + kExample + " --picture " + dir + "roof.svg --loads --curves moment " + dir +
               "moment.pdf --curves deflection " + dir + "deflection.PNG --curves shear " + dir + "shear.svg");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string svg = Head(dir + "roof.svg", 1 << 20);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find(">Dead load 0.40 kN/m2</text>"), std::string::npos);  // the loads are drawn
    EXPECT_NE(svg.find(">D</text>"), std::string::npos);
    EXPECT_EQ(Head(dir + "moment.pdf", 5), "%PDF-");
    const std::string png = Head(dir + "deflection.PNG", 24);
    ASSERT_EQ(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Width and height of the image header: 1410 x 560.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 1410);
    EXPECT_EQ(be32(20), 560);
    EXPECT_NE(Head(dir + "shear.svg", 1 << 20).find("Shear force [kN/m]"), std::string::npos);
}

TEST(CliPictures, AFileThatCannotBeWrittenFails) {
    const CliRun run = RunCli("design " + kExample + " --picture /nonexistent-folder/roof.png");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write picture /nonexistent-folder/roof.png"), std::string::npos) << run.err;
}

#else

TEST(CliPictures, RefusedWithoutTheGraphicsLayer) {
    const CliRun run = RunCli("design " + kExample + " --picture out.svg");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("pictures need the graphics layer"), std::string::npos) << run.err;
}

#endif

}  // namespace
}  // namespace kirvos
