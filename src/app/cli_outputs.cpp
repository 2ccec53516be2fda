// SPDX-License-Identifier: GPL-3.0-or-later
// The order list, the checks table and the drawing file of kirvos-cli design (see cli_outputs.h).
#include "app/cli_outputs.h"

#include <cstdio>

#include "project/project_model.h"
#include "records/atomic_file.h"
#include "report/checks_table.h"
#include "report/order_list_csv.h"
#include "report/report_file.h"
#include "report/strip_dxf.h"

namespace kirvos {

namespace {

// The report texts.
constexpr int kReportTexts = 2;

// Prints the refusal with the file it concerns and returns 1, so callers can store it in their
// status and still go on to the other outputs.
int Failure(const std::string& path, const char* why) {
    std::fprintf(stderr, "kirvos-cli design: cannot write %s: %s\n", path.c_str(), why);
    return 1;
}

}  // namespace

// Only --order-list, --checks and --dxf are taken. An empty following argument counts as missing.
// Example: argv {"--dxf", "strip.dxf"} with i = 0 sets request.dxf and leaves i at 1, so the
// caller's own ++i steps past the value.
int ParseOutputOption(int argc, char** argv, int& i, OutputRequest& request, std::string& error) {
    const std::string option = argv[i];
    std::string* target = option == "--order-list" ? &request.orderList
                          : option == "--checks"   ? &request.checks
                          : option == "--dxf"      ? &request.dxf
                                                   : nullptr;
    if (target == nullptr) return 0;
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = option + " needs a file name";
        return -1;
    }
    *target = argv[++i];
    return 1;
}

int WriteOutputs(KAIKKI_data& model, const OutputRequest& request, bool solved) {
    int status = 0;
    const bool tables = !request.orderList.empty() || !request.checks.empty();
    // The language is switched only when a CSV table is asked for, so a drawing alone never fails
    // over missing report texts. A failure here returns before any file is written.
    if (tables && request.language > 0 && SelectReportLanguage(model, request.language) != kReportWritten) {
        std::fprintf(stderr, "kirvos-cli design: no report texts for language %d beside the program\n",
                     request.language);
        return 1;
    }
    const char* unsolved = "the design has no results";
    // Pairs each CSV path, held by reference into request, with a captureless lambda that turns
    // into a plain function pointer. An empty path skips that table.
    const struct {
        const std::string& path;
        std::string (*text)(const KAIKKI_data&);
    } csv[] = {
        {request.orderList, [](const KAIKKI_data& m) { return OrderListCsv(m, kReportTexts, m.ReportLanguage); }},
        {request.checks, [](const KAIKKI_data& m) { return ChecksCsv(m, kReportTexts); }},
    };
    for (const auto& file : csv) {
        if (file.path.empty()) continue;
        // Both the caller's flag and the model's own ResultsValid must hold before a table is
        // written.
        if (!solved || model.ResultsValid != 1) {
            status = Failure(file.path, unsolved);
        } else if (std::string error; !WriteFileWhole(file.path, file.text(model), error)) {
            std::fprintf(stderr, "kirvos-cli design: %s\n", error.c_str());
            status = 1;
        }
    }
    // The drawing does not depend on solved. It needs only sheet parts, and its failure still lets
    // status from the tables stand.
    if (!request.dxf.empty()) {
        if (model.SheetParts.Count() == 0) {
            status = Failure(request.dxf, "the project has no sheet parts");
        } else if (!WriteStripDxf(model, request.dxf)) {
            status = Failure(request.dxf, "the file could not be written");
        }
    }
    return status;
}

}  // namespace kirvos
