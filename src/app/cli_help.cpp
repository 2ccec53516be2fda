// SPDX-License-Identifier: GPL-3.0-or-later
// The help texts of kirvos-cli. Each option is named with its unit and range where it has one, so
// that a script's author needs no other page.
#include "app/cli_help.h"

#include <cstring>  // std::strcmp

namespace kirvos {

namespace {

constexpr const char* kProgram =
    "Usage: kirvos-cli COMMAND [ARGUMENTS]\n"
    "  or:  kirvos-cli help [COMMAND]\n"
    "  or:  kirvos-cli --help | --version\n"
    "\n"
    "Designs profiled steel sheeting acting as a continuous beam over several spans, as the desktop\n"
    "program kirvos does, for scripts and batch runs.\n"
    "\n"
    "Commands:\n"
    "  design FILE.ws1 [OPTIONS]   design a project: sheet parts, utilisations, report, outputs\n"
    "  fem FILE [OPTIONS]          check and solve a frame model written as an analysis input text\n"
    "  table --profile NAME --spans FROM:TO:STEP [OPTIONS]\n"
    "                              the load-span table of a catalogue profile\n"
    "  help [COMMAND]              this text, or the options of COMMAND\n"
    "\n"
    "Options:\n"
    "  -h, --help                  print this text and exit\n"
    "  -V, --version               print the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  failure: the input could not be read, was refused, or could not be solved, or an output\n"
    "     could not be written (a message on standard error says which)\n"
    "  2  usage error (wrong arguments; the usage on standard error)\n"
    "  3  design only: the design was computed, but a check is above 100 % or a fastener place is\n"
    "     outside the validity range of its EN rule; one line on standard error names the governing\n"
    "     check, its place and its utilisation, one line each such fastener place\n"
    "\n"
    "Data files (profiles, fasteners, standards, languages) are read from the program's own folder\n"
    "when languages.dat lies there (a build tree), else from ../share/kirvos beside it (an\n"
    "installation), unless --program-dir names their folder. Units of the JSON output: lengths mm,\n"
    "forces N, moments N mm per metre of sheet width, utilisations %.\n";

constexpr const char* kDesign =
    "Usage: kirvos-cli design FILE.ws1 [OPTIONS]\n"
    "\n"
    "Opens the project, lays out its sheet parts when it has none, runs the calculation (searching the\n"
    "thickness of every part left without one) and prints the sheet parts with their utilisations and\n"
    "governing checks. Input that would be designed wrongly is refused before anything is computed.\n"
    "\n"
    "Options:\n"
    "  --program-dir DIR          read the data files from DIR\n"
    "  --json OUT|-               the results as JSON (docs/kirvos-cli-design.schema.json); - for\n"
    "                             standard output (the table is then not printed)\n"
    "  --report OUT               the printed report; format by extension: .pdf, .svg (one file a\n"
    "                             page), .rtf, .odt, .html, .txt\n"
    "  --sections LIST            report items by name or code, comma separated: main (1),\n"
    "                             structure (2), loads (3), moment (11), shear (12), deflection (13),\n"
    "                             design (4), support-fasteners (5), joint-fasteners (6),\n"
    "                             lap-fasteners (7), diaphragm (21), order-list (14), fasteners, all\n"
    "  --black-and-white          the report without colour\n"
    "  --date TEXT                the report header's date (default: today)\n"
    "  --pdfa                     a PDF for archiving (PDF/A-1b)\n"
    "  --report-language N        the report language (1 English, 2 Finnish)\n"
    "  --save OUT.ws1             save the designed project\n"
    "  --picture OUT.svg|.png|.pdf  the structure picture; with --loads also the loads\n"
    "  --loads                    draw the loads into --picture\n"
    "  --curves moment|shear|deflection OUT.svg|.png|.pdf\n"
    "                             the envelope curves of all sheet parts (repeatable)\n"
    "  --order-list OUT.csv       the order list: sheets, masses, fasteners\n"
    "  --checks OUT.csv           every sheet and fastener check\n"
    "  --dxf OUT.dxf              the strip as a DXF drawing, mm at 1:1\n"
    "  -h, --help                 print this text and exit\n"
    "\n"
    "Exit status: 0 designed, every check at or below 100 %; 3 designed, but a check is above\n"
    "100 % (one line on standard error names the governing check); 1 refused, not solved or an\n"
    "output not written; 2 usage error.\n";

constexpr const char* kFem =
    "Usage: kirvos-cli fem FILE [--json OUT|-] [--samples N]\n"
    "\n"
    "Reads a frame model written as an analysis input text, checks and solves it, and prints the\n"
    "check and solver messages and a summary of the results.\n"
    "\n"
    "Options:\n"
    "  --json OUT|-               the results as JSON; - for standard output\n"
    "  --samples N                intervals per member for the member results (default 4, 1 to 10000)\n"
    "  -h, --help                 print this text and exit\n"
    "\n"
    "Exit status: 0 solved; 1 the model could not be read, failed its checks or could not be solved;\n"
    "2 usage error.\n";

constexpr const char* kTable =
    "Usage: kirvos-cli table --profile NAME --spans FROM:TO:STEP [OPTIONS]\n"
    "\n"
    "The load-span table of a catalogue profile: for one, two and three equal spans, each thickness\n"
    "and each span, the largest characteristic imposed or snow load (kN/m2, self weight added by the\n"
    "calculation) at which every sheet strength check stays at or below 100 %, and the loads that\n"
    "bend the spans by L/150, L/200 and L/300. Every load is found by full calculation runs, on all\n"
    "processor cores; on a terminal the progress is shown on standard error.\n"
    "\n"
    "Options:\n"
    "  --profile NAME             the profile, by name or number from 1\n"
    "  --spans FROM:TO:STEP       spans in m (or one span), 0.5 to 30 m, at most 100 spans\n"
    "  --thickness T[,T...]       nominal thicknesses in mm (default: every thickness)\n"
    "  --systems 1,2,3            numbers of equal spans (default 1,2,3)\n"
    "  --standard S               the standard, by name or number from 1\n"
    "  --annex A                  the national annex, by name or number from 1\n"
    "  --support-width W          support width in mm, 50 to 999 (default 100)\n"
    "  --cantilever C             a cantilever at the right end in m (default 0)\n"
    "  --load imposed|snow        the load tabulated (default imposed)\n"
    "  --out FILE.csv|.html|.pdf  write the table\n"
    "  --json [OUT|-]             the table as JSON (docs/kirvos-cli-table.schema.json); without a\n"
    "                             file, to standard output\n"
    "  --threads N                worker threads (default 0: one per processor core)\n"
    "  --program-dir DIR          read the data files from DIR\n"
    "  -h, --help                 print this text and exit\n"
    "\n"
    "Exit status: 0 written; 1 a name not found or an output not written; 2 usage error.\n";

}  // namespace

const char* CliProgramHelp() {
    return kProgram;
}

const char* CliCommandHelp(const char* command) {
    if (std::strcmp(command, "design") == 0) return kDesign;
    if (std::strcmp(command, "fem") == 0) return kFem;
    if (std::strcmp(command, "table") == 0) return kTable;
    return nullptr;
}

}  // namespace kirvos
