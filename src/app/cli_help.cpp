// SPDX-License-Identifier: GPL-3.0-or-later
// The help texts of kirvos-cli. Each option is named with its unit and range where it has one, so
// that a script's author needs no other page.
#include "app/cli_help.h"

#include <cstring>  // std::strcmp

namespace kirvos {

namespace {

// Top-level help returned by CliProgramHelp. It is one string built from adjacent literals, each
// ending in \n, with columns aligned by spaces for a fixed-width terminal. Nothing generates it
// from the command parsers. A new command, a global option or an exit status has to be added here
// by hand, and it must agree with the per-command texts below.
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
    "  profiles list|import|compute|check\n"
    "                              the profile catalogue with the designer's own profiles\n"
    "  help [COMMAND]              this text, or the options of COMMAND\n"
    "\n"
    "Options:\n"
    "  --profile-dir DIR           the designer's own profiles (any command): profile data files\n"
    "                              in DIR instead of $XDG_DATA_HOME/kirvos/profiles\n"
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
    "installation), unless --program-dir names their folder. The designer's own profiles are offered\n"
    "after the shipped ones. Units of the JSON output: lengths mm,\n"
    "forces N, moments N mm per metre of sheet width, utilisations %.\n";

// Returned by CliCommandHelp for "design". The report section names and their numeric codes, the
// output formats by extension, and the exit statuses 0 to 3 are plain text here. They must be kept
// equal to what the design command accepts and returns.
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

// Returned for "fem". The default of 4 and the range 1 to 10000 repeat FemOptions::samples and
// kMaxSamples in cli_fem.cpp. The exit statuses 0, 1 and 2 repeat the returns of RunFemCommand.
// Changing one side without the other makes the help wrong.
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

// Returned for "table". This is the only command whose --json takes an optional argument, writing
// to standard output when no file follows. Its ranges for spans, support width and thread count
// are stated here as limits the table command is expected to enforce.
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

// Returned for "profiles". It gives the usage of the four subcommands list, import, compute and
// check, then their options. The import CSV header is split over four lines only to fit the
// column. The column names and order are what a user will copy into the file, so they must match
// the importer exactly.
constexpr const char* kProfiles =
    "Usage: kirvos-cli profiles list [--standard N] [--program-dir DIR]\n"
    "       kirvos-cli profiles import FILE.csv --name NAME --height H --pitch P --cover C [OPTIONS]\n"
    "       kirvos-cli profiles compute --outline C,P,H,A,T --thickness T[,T...] [OPTIONS]\n"
    "       kirvos-cli profiles check [--program-dir DIR]\n"
    "\n"
    "The profile catalogue: the shipped profiles of the standard, then the designer's own profile\n"
    "data files in $XDG_DATA_HOME/kirvos/profiles (~/.local/share/kirvos/profiles), or in the folder\n"
    "--profile-dir names. design, table and the report find them by name; a project that uses one\n"
    "carries a copy of its values.\n"
    "\n"
    "list                         every profile: number, name, catalogue (shipped, user, project copy),\n"
    "                             where its values come from, the thicknesses that may be designed with\n"
    "import FILE.csv              a supplier's table into the user folder, checked first: a refused\n"
    "                             table is not saved. The CSV starts with the header\n"
    "                             nominal_mm,core_mm,fy_MPa,mass_kg_m2,\n"
    "                             I_pos_cm4_m,I_neg_cm4_m,M_pos_kNm_m,\n"
    "                             M_neg_kNm_m,bearing_mm,R_int_kN_m,\n"
    "                             R_end_kN_m,V_kN_m\n"
    "                             then one row per thickness, thinnest first; values per metre of\n"
    "                             width, positive = sagging = top flange in compression\n"
    "  --name NAME                the profile's name\n"
    "  --height H, --pitch P, --cover C\n"
    "                             profile height, rib pitch and cover width, mm\n"
    "  --web-angle A              web angle from the horizontal, degrees (default 70)\n"
    "  --top-flange T, --bottom-flange B\n"
    "                             flange widths, mm (default: what the webs leave of the pitch, shared)\n"
    "  --calculated               the values are calculated from the cross-section, not tested\n"
    "  --replace                  replace a profile file of the same name\n"
    "compute                      the section values calculated from an outline (EN 1993-1-3 and\n"
    "                             1993-1-5 effective sections, web crippling, shear buckling), as CSV\n"
    "                             rows of the import; calculated, not tested values\n"
    "  --outline C,P,H,A,T        cover width, rib pitch, height (mm), web angle (degrees), top\n"
    "                             flange (mm); the bottom flange is what is left of the pitch\n"
    "  --thickness T[,T...]       nominal thicknesses, mm (core thickness 0.04 mm less)\n"
    "  --fy FY                    yield strength, N/mm2 (default 350)\n"
    "  --perforation D,A          perforated webs: hole diameter and triangular hole pitch, mm\n"
    "  --name NAME                the profile's name\n"
    "  --save                     save the profile into the user folder (--replace to replace one)\n"
    "check                        every profile data file as the catalogue reads it, and every user\n"
    "                             profile with the checks of an import\n"
    "\n"
    "Exit status: 0 listed, saved or every value accepted; 1 refused (each value on standard error)\n"
    "or not written; 2 usage error.\n";

}  // namespace

// Returns a pointer to a string literal with static storage. It stays valid for the whole run, and
// the caller must not free or modify it.
const char* CliProgramHelp() {
    return kProgram;
}

// Matching uses an exact, case-sensitive strcmp. Abbreviations, "help" itself and any unknown name
// return nullptr, so the caller has to test the result before printing it. command must not be
// null, because strcmp on a null pointer is undefined.
const char* CliCommandHelp(const char* command) {
    if (std::strcmp(command, "design") == 0) return kDesign;
    if (std::strcmp(command, "fem") == 0) return kFem;
    if (std::strcmp(command, "table") == 0) return kTable;
    if (std::strcmp(command, "profiles") == 0) return kProfiles;
    return nullptr;
}

}  // namespace kirvos
