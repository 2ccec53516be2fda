// SPDX-License-Identifier: GPL-3.0-or-later
// The report options of kirvos-cli design (see cli_report.h).
#include "app/cli_report.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/cli_pictures.h"
#include "project/project_model.h"
#include "report/report_bands.h"
#include "report/report_file.h"

#ifdef KIRVOS_WITH_GRAPHICS
#include "graphics/printed_report.h"
#endif

namespace kirvos {

namespace {

// Pairs one name accepted by --sections with the section code it selects.
struct SectionName {
    const char* name;
    int code;
};

// AddSection walks this table in order, so "all" appends the codes in exactly this order. An item
// also matches an entry when it is the decimal text of that entry's code.
constexpr SectionName kSectionNames[] = {
    {"main", kSectionMainData},
    {"structure", kSectionStructure},
    {"loads", kSectionLoads},
    {"moment", kSectionMomentCurve},
    {"shear", kSectionShearCurve},
    {"deflection", kSectionDeflectionCurve},
    {"design", kSectionDesign},
    {"support-fasteners", kSectionSupportFasteners},
    {"joint-fasteners", kSectionJointFasteners},
    {"lap-fasteners", kSectionLapFasteners},
    {"order-list", kSectionOrderList},
    {"compare-products", kSectionProductComparison},
    {"diaphragm", kSectionDiaphragm},
};

// Appends the codes one item of --sections names; false when it names none.
bool AddSection(const std::string& item, std::vector<int>& codes) {
    // Codes are appended and never deduplicated, so "main,all" lists the main section twice.
    if (item == "all") {
        for (const SectionName& s : kSectionNames) codes.push_back(s.code);
        return true;
    }
    if (item == "fasteners") {
        // "fasteners" expands to the support, joint and lap fastener codes, in that order.
        codes.insert(codes.end(), {kSectionSupportFasteners, kSectionJointFasteners, kSectionLapFasteners});
        return true;
    }
    for (const SectionName& s : kSectionNames) {
        // The number form is compared against std::to_string of the code, so only plain decimal
        // text matches; a sign or leading zero makes the item unknown.
        if (item == s.name || item == std::to_string(s.code)) {
            codes.push_back(s.code);
            return true;
        }
    }
    return false;
}

// Appends to codes without clearing them, so the caller clears first. It returns false at the
// first item AddSection rejects, and "" matches no name, so "main,,loads" fails.
bool ParseSections(const std::string& list, std::vector<int>& codes) {
    std::size_t from = 0;
    // The <= lets the empty item after a trailing comma be checked: "main," ends with from ==
    // size, takes "" and is rejected.
    while (from <= list.size()) {
        const std::size_t comma = list.find(',', from);
        const std::string item = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (!AddSection(item, codes)) return false;
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return !codes.empty();
}

// The local date as YYYY-MM-DD. Its 10 characters and terminator fit in the 16-byte buffer.
// localtime_r fills a caller-owned tm instead of shared static storage.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Returns the writer's status code. With graphics built it uses the printed report, otherwise the
// plain report file writer, and the drawing session is then unused.
int Write(KAIKKI_data& model, const std::string& path, const PrintSelection& selection, int language,
          DrawingSession& drawing) {
#ifdef KIRVOS_WITH_GRAPHICS
    // Only a report with pictures needs the drawing's application.
    if (const std::string extension = ReportExtension(path);
        extension == "pdf" || extension == "svg" || extension == "rtf" || extension == "odt" || extension == "html" ||
        extension == "htm")
        drawing.Need(false);
    // .txt and any unlisted extension reach WritePrintedReport without drawing.Need having been
    // called.
    return WritePrintedReport(model, path, selection, language);
#else
    (void)drawing;
    return WriteReportFile(model, path, selection, language);
#endif
}

}  // namespace

// value() only consumes argv[i+1] when it exists and is non-empty, so i moves past an option's
// value only on success. Any non-empty next argument is taken, even one starting with "--".
int ParseReportOption(int argc, char** argv, int& i, ReportRequest& request, std::string& error) {
    const std::string option = argv[i];
    auto value = [&](std::string& target) {
        if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
        target = argv[++i];
        return true;
    };
    if (option == "--report") {
        if (!value(request.file)) error = "--report needs a file name";
    } else if (option == "--report-language") {
        std::string number;
        // The digit and length checks run before std::stoi, so stoi only sees one or two digits.
        // The accepted range is 1 to 99; "0", "00" and "100" are refused.
        if (!value(number) || number.size() > 2 || number.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(number) < 1) {
            error = "--report-language needs a language number from 1";
        } else {
            request.language = std::stoi(number);
        }
    } else if (option == "--sections") {
        std::string list;
        // Each --sections replaces the earlier list, and sectionsGiven is set even when the list
        // then fails.
        request.sections.clear();
        request.sectionsGiven = true;
        if (!value(list) || !ParseSections(list, request.sections))
            error = "--sections needs a comma-separated list of main, structure, loads, moment, shear, deflection, "
                    "design, support-fasteners, joint-fasteners, lap-fasteners, diaphragm, order-list, compare-products, fasteners or all";
    } else if (option == "--black-and-white") {
        request.blackAndWhite = true;
    } else if (option == "--pdfa") {
        request.archive = true;
    } else if (option == "--date") {
        // dateGiven is set before the value is read, so a failed --date still counts for
        // CheckReportRequest.
        request.dateGiven = true;
        if (!value(request.date)) error = "--date needs the text of the date";
    } else {
        return 0;
    }
    // error must arrive empty: text already in it turns a recognised option into -1.
    return error.empty() ? 1 : -1;
}

// Looks only at sections given explicitly. Without --sections the vector is empty, so the answer
// is false.
bool DrawsCharts(const ReportRequest& request) {
    for (int code : request.sections)
        if (code == kSectionMomentCurve || code == kSectionShearCurve || code == kSectionDeflectionCurve) return true;
    return false;
}

std::string CheckReportRequest(const ReportRequest& request) {
    if (request.file.empty()) {
        if (request.sectionsGiven || request.blackAndWhite || request.dateGiven || request.archive)
            return "--sections, --black-and-white, --date and --pdfa go with --report";
        return {};
    }
    // ReportExtension is compared without a dot here, e.g. "pdf".
    if (request.archive && ReportExtension(request.file) != "pdf") return "--pdfa goes with a .pdf report";
#ifndef KIRVOS_WITH_GRAPHICS
    if (const std::string extension = ReportExtension(request.file); extension == "pdf" || extension == "svg")
        return "a .pdf or .svg report needs the drawing layer (Qt), and this kirvos-cli was built without it "
               "(KIRVOS_CORE_ONLY); .txt, .html, .rtf and .odt are written without pictures";
#endif
    return {};
}

// Writes nothing and returns 0 when no report file was asked for. The print window's default
// selection is the base, and its sections are replaced only when --sections was given.
int WriteReport(KAIKKI_data& model, const ReportRequest& request, DrawingSession& drawing) {
    if (request.file.empty()) return 0;
    PrintSelection selection = DefaultPrintSelection(model);
    selection.ShowFileName = 1;
    if (request.sectionsGiven) selection.Sections = request.sections;
    selection.Colour = request.blackAndWhite ? 0 : 1;
    selection.Date = request.dateGiven ? request.date : Today();
    selection.Archive = request.archive ? 1 : 0;

    // The language asked for must exist; the project's own language falls back to the texts loaded.
    const int language = request.language > 0 ? request.language : model.ReportLanguage;
    int status = Write(model, request.file, selection, language, drawing);
    // The retry with language 0 happens only when no --report-language was given. An explicitly
    // requested language that has no texts ends in the error below.
    if (status == kReportNoLanguage && request.language == 0) status = Write(model, request.file, selection, 0, drawing);
    if (status == kReportWritten) return 0;
#ifdef KIRVOS_WITH_GRAPHICS
    const char* formats = "the report format must be .pdf, .svg, .rtf, .odt, .html or .txt";
#else
    const char* formats = "the report format must be .txt, .html, .rtf or .odt";
#endif
    // Any status other than the three named ones is reported as a write failure.
    const char* why = status == kReportUnknownFormat  ? formats
                      : status == kReportNoLanguage   ? "no report texts for that language beside the program"
                      : status == kReportNeedsDrawing ? "this kirvos-cli was built without the drawing layer"
                                                      : "the file could not be written";
    std::fprintf(stderr, "kirvos-cli design: cannot write report %s: %s\n", request.file.c_str(), why);
    return 1;
}

}  // namespace kirvos
