// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one input does to the program, for the fuzz targets and for the regression test that replays
// the inputs the fuzzers found. Each case feeds the input to a reader as a user or a file would give
// it, runs what normally follows the reading (the calculation and the report on a project, the
// solution of an analysis model, the start-up and a design over a data file), and checks the promises
// the readers make. A case returns "" when the program behaved, or what went wrong; a crash or a
// sanitizer report is the fuzzer's to see.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kirvos {
class KAIKKI_data;
struct ProjectInput;
}  // namespace kirvos

namespace kirvos::fuzz {

// The number parser and the record field cutter: status codes, ranges, values kept on failure, and
// a value written with "." read back unchanged.
std::string NumberParser(std::string_view input);

// An analysis input text: read, checked and, when it passes, solved; every member and support result
// is then asked for, as the envelopes and the command line ask for them.
std::string AnalysisInput(std::string_view input);

// A private copy of the program's data files in a scratch folder, with the example project, in
// which the project and data file cases run. Removed with everything in it when destroyed.
class Workspace {
public:
    // dataFolder: a folder holding the program's data files (languages.dat and the rest);
    // exampleProject: the project file the data file cases design (examples/roof_three_spans.ws1).
    Workspace(const std::string& dataFolder, const std::string& exampleProject);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Whether the copy was made (the data folder exists and the scratch folder could be written).
    bool Ready() const { return ready_; }

    // A project file (.ws1) opened as the program opens one. A file that fails to read must leave
    // the open project unchanged; one that reads is saved again, and the saved file must read back
    // and save the same text. Then the design runs on it and the report is written in every format.
    std::string ProjectFile(std::string_view input);

    // The data file `name` replaced by input while the rest stay as shipped: the program starts over
    // the folder, opens the example project, designs it (one thickness, diaphragm action on) and
    // writes its report. The snow-load place
    // list (snowfi.dat, snowse.dat) is read as the snow load window reads it.
    std::string DataFile(const std::string& name, std::string_view input);

    // The data files the data file cases replace, as shipped names.
    static const std::vector<std::string>& DataFileNames();

private:
    std::string Path(const std::string& name) const;
    std::string ProgramPath() const;
    void Restore(const std::string& name);

    std::string folder_;
    std::string source_;
    bool ready_ = false;
    // The project file case's models and their input at start-up.
    std::unique_ptr<KAIKKI_data> model_;
    std::unique_ptr<KAIKKI_data> reread_;
    std::unique_ptr<ProjectInput> startup_;
};

// Finds the data folder of the running program (beside the executable or installed, the program's
// own rule); "" when there is none.
std::string RunningProgramDataFolder();

}  // namespace kirvos::fuzz
