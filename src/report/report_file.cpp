// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_file.h"

#include <algorithm>
#include <cctype>

#include "project/data_path.h"
#include "records/atomic_file.h"
#include "project/project_model.h"
#include "report/report_documents.h"
#include "report/report_sections.h"
#include "report/rich_text_writers.h"

namespace kirvos {

// The dot must come after the last slash or backslash, so "dir.v2/report" has no extension. The
// last dot wins, e.g. "a.tar.gz" gives "gz".
std::string ReportExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot + 1);
    // Each char is cast to unsigned char before tolower, which is undefined for negative values
    // other than EOF.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
    // Through a temporary beside it: the file holds the old report or the new one, never a part.
    std::string error;
    // The error text is dropped; callers learn only success or failure.
    return WriteFileWhole(path, text, error);
}

int SelectReportLanguage(KAIKKI_data& project, int language) {
    // Zero or a negative number keeps the current language and texts.
    if (language <= 0) return kReportWritten;
    // The file name is built from the number, e.g. 3 gives lang103.dat.
    const std::string languageFile = project.DataFilePath("lang10" + std::to_string(language) + ".dat");
    // The file is checked before anything changes, so a missing file leaves ReportLanguage as it
    // was.
    if (!DataFileExists(languageFile)) return kReportNoLanguage;
    project.ReportLanguage = language;
    project.LoadLanguageFiles(0, 1);
    return kReportWritten;
}

RichTextTarget BuildReport(const KAIKKI_data& project, int colour, int showFileName) {
    // Every section of the report, all three fastener blocks.
    PrintSelection selection;
    // The order here does not matter, because ReportBands writes sections in its own order. The
    // diaphragm code prints only while the project has it switched on. Curves, the order list and
    // the comparison are not included.
    selection.Sections = {kSectionMainData,         kSectionStructure,      kSectionLoads,       kSectionDiaphragm,
                          kSectionDesign,           kSectionSupportFasteners, kSectionJointFasteners,
                          kSectionLapFasteners};
    selection.Colour = colour;
    selection.ShowFileName = showFileName;
    return BuildReport(project, selection);
}

RichTextTarget BuildReport(const KAIKKI_data& project, const PrintSelection& selection) {
    return JoinTextBands(ReportBands(project, selection));
}

int WriteReportFile(KAIKKI_data& project, const std::string& path, int language, int colour) {
    PrintSelection selection = DefaultPrintSelection(project);
    selection.Colour = colour;
    selection.ShowFileName = 1;
    // Adds the fastener blocks and the diaphragm only when the defaults lack them, so no code
    // appears twice.
    for (int code : {kSectionSupportFasteners, kSectionJointFasteners, kSectionLapFasteners, kSectionDiaphragm})
        if (!selection.Checked(code)) selection.Sections.push_back(code);
    return WriteReportFile(project, path, selection, language);
}

int WriteReportFile(KAIKKI_data& project, const std::string& path, const PrintSelection& selection, int language) {
    const std::string extension = ReportExtension(path);
    // The format is checked first, so a refused extension leaves the report language unchanged.
    if (extension == "pdf" || extension == "svg") return kReportNeedsDrawing;
    if (extension != "txt" && extension != "html" && extension != "htm" && extension != "rtf" && extension != "odt")
        return kReportUnknownFormat;
    // The language is selected before the bands are built, so every section uses the new texts.
    if (const int status = SelectReportLanguage(project, language); status != kReportWritten) return status;

    const std::vector<ReportBand> bands = ReportBands(project, selection);
    const ReportPageHeader header = PageHeaderOf(project, selection);
    std::string text;
    if (extension == "rtf") {
        text = ReportRtf(bands, header);
    } else if (extension == "odt") {
        text = ReportOdt(bands, header, ReportMetadataOf(project));
    } else if (extension == "txt") {
        // Plain text holds only the joined text bands; pictures and the page header are dropped.
        text = ToPlainText(JoinTextBands(bands), true);
    } else {
        text = ReportHtml(bands, header);
    }
    return WriteWholeFile(path, text) ? kReportWritten : kReportNotWritten;
}

}  // namespace kirvos
