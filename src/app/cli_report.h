// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report options of kirvos-cli design, the print window's choices on the command line:
//   --report OUT.pdf|.svg|.rtf|.odt|.html|.htm|.txt   the format from the extension
//   --sections LIST        items of the print window's list, by name or code, comma separated:
//                          main (1), structure (2), loads (3), moment (11), shear (12),
//                          deflection (13), design (4), support-fasteners (5), joint-fasteners (6),
//                          lap-fasteners (7), diaphragm (21), order-list (14); "fasteners" for 5,6,7,
//                          "all" for
//                          every item. Default: the items the print window starts with checked.
//   --report-language N    the report language (lang10N.dat)
//   --black-and-white      texts and pictures without colour
//   --date TEXT            the page header's date (default: today, YYYY-MM-DD)
//   --pdfa                 a .pdf for the archive: PDF/A-1b
// A kirvos-cli built without the drawing layer (KIRVOS_CORE_ONLY) writes .txt, .html and .rtf
// without pictures and refuses .pdf and .svg.

#include <string>
#include <vector>

namespace kirvos {

class KAIKKI_data;
class DrawingSession;

struct ReportRequest {
    std::string file;             // empty: no report
    int language = 0;             // 0: the project's report language
    std::vector<int> sections;    // empty with sectionsGiven false: the print window's start
    bool sectionsGiven = false;
    bool blackAndWhite = false;
    bool archive = false;         // --pdfa
    std::string date;             // empty with dateGiven false: today
    bool dateGiven = false;
};

// Reads the report option at argv[i], advancing i past its value. Returns 1 when it was one, 0 when
// argv[i] is no report option, -1 on a usage error (error says why).
int ParseReportOption(int argc, char** argv, int& i, ReportRequest& request, std::string& error);

// "" when the request can be carried out, else why not (choices without --report, or a format
// this kirvos-cli cannot write).
std::string CheckReportRequest(const ReportRequest& request);

// Whether the report asked for holds envelope curves (charts).
bool DrawsCharts(const ReportRequest& request);

// Writes the report of the designed model. Returns 0, or 1 after a message on standard error.
int WriteReport(KAIKKI_data& model, const ReportRequest& request, DrawingSession& drawing);

}  // namespace kirvos
