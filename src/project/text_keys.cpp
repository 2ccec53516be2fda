// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/text_keys.h"

#include <algorithm>
#include <iterator>
#include <cstring>

namespace kirvos {
namespace {

// Short names for the file bit sets, so each table row fits on one line. A row's first field is
// one of them, and InFile tests it against the caller's file argument with a bitwise and, never
// with equality.
constexpr unsigned U = kUiTexts;
// R rows and U rows reuse group numbers (101 and 201 appear under both), so a group number alone
// never identifies a row; every lookup below therefore takes the file as well as the group.
constexpr unsigned R = kReportTexts;
// B rows are matched through the same bit test as U and R rows, with no case of their own in any
// lookup.
constexpr unsigned B = kBothTextFiles;

// {files, group, first, last, open-ended, conversions, use}
constexpr TextKeyRange kKeys[] = {
    // Report page header and curve labels
    {R, 11, 1, 2, false, "", "report page header, left: program and subject lines"},
    {R, 11, 3, 3, false, "", "report page header: word before the page number"},
    {R, 11, 4, 6, false, "", "report: labels of the moment, shear and deflection curve pictures"},
    {R, 11, 7, 7, false, "", "report page header: word between the page number and the page count"},
    {R, 11, 8, 8, false, "", "report: decimal mark of the report's numbers (\".\" or \",\")"},
    {R, 11, 9, 9, false, "", "report: language code of the report files (HTML lang, document language)"},

    // Profile notes by the number listed in group 4 of a profile data file (design window)
    {U, 101, 1, 4, true, "", "design window: notes on the chosen profile"},
    // Report main data
    {R, 101, 1, 6, false, "", "report main data: designer detail labels (user.dat group 11 rows)"},
    {R, 102, 1, 8, false, "", "report main data: project information labels (group 12 rows)"},
    {R, 103, 1, 1, false, "", "report main data: heading"},
    {R, 103, 2, 7, false, "", "report main data: standard, annex, structure type and class, deflection limit, slope labels"},
    {R, 103, 8, 8, false, "", "report main data: unit after the roof slope"},
    {R, 103, 9, 11, false, "", "report main data: product note, highest utilisation, cantilever limit labels"},
    {R, 103, 12, 13, false, "", "report main data: product and sheet thickness labels"},
    {R, 103, 14, 14, false, "", "report main data: governing check label"},
    {R, 103, 15, 15, false, "", "report main data: label of where the profile's values come from"},
    {R, 104, 1, 5, false, "", "report main data: structure types 0 to 4"},
    {R, 105, 1, 2, false, "", "report main data: structure classes"},
    {R, 106, 1, 4, false, "", "report main data: deflection limit of structure types 0 to 3"},
    {R, 106, 5, 5, false, "", "report main data: prefix of an own deflection limit (first standard)"},
    {R, 107, 1, 4, false, "", "report: deflection limits of structure types 0 to 3 (second standard; keeps numbering)"},
    {R, 107, 5, 5, false, "", "report main data: prefix of an own and of the cantilever deflection limit"},
    {R, 108, 1, 4, true, "", "report main data: profile note by the first number of its group 4"},
    {R, 110, 1, 2, false, "", "report main data: sheet length and mean weight labels"},
    {R, 112, 1, 4, false, "", "report main data: origin of the profile's values (shipped, supplier's table, calculated; the project's copy)"},

    {U, 111, 1, 1, false, "", "caption of every error and input message box"},
    {U, 111, 2, 2, false, "", "caption of the close query"},

    // Report structure section
    {R, 121, 1, 1, false, "", "report structure: heading"},
    {R, 122, 1, 6, false, "", "report structure: span table heading, columns and span names"},
    {R, 122, 7, 9, false, "", "report structure: span joint descriptions"},
    {R, 123, 1, 5, false, "", "report structure: support table heading and columns"},
    {R, 123, 6, 12, false, "", "report structure: support joint descriptions"},
    {R, 124, 1, 6, false, "", "report structure: sheet part table heading and columns"},
    {R, 124, 7, 12, false, "", "report structure: thickness not chosen, doubling texts, support piece count"},

    // Report loads section
    {R, 141, 1, 1, false, "", "report loads: heading"},
    {R, 142, 1, 11, false, "", "report loads: partial and combination factor tables"},
    {R, 143, 1, 4, false, "", "report loads: headings of the load kinds (wind: followed by the case number)"},
    {R, 143, 5, 13, false, "", "report loads: load table columns, load descriptions and closing note"},
    {R, 144, 1, 4, false, "", "report loads: snow shape note, alternate span reductions, imposed load category"},
    {R, 145, 1, 7, false, "", "report loads: heading and lines of the sign and unit conventions"},

    // Design results: report section and the design window's result page
    {B, 161, 1, 3, false, "", "design results: heading, highest utilisation, product"},
    {B, 161, 4, 11, false, "", "design results: sheet part line with thickness and doubling"},
    {B, 162, 1, 1, false, "", "design and fastener results: separator line"},
    {B, 162, 2, 2, false, "", "design results: heading of the diaphragm checks"},
    {B, 163, 1, 5, false, "", "design results: support moment check line"},
    {B, 164, 1, 5, false, "", "design results: shear force at support check line"},
    {B, 165, 1, 5, false, "", "design results: support reaction check line"},
    {B, 166, 1, 5, false, "", "design results: moment and reaction interaction line"},
    {B, 167, 1, 5, false, "", "design results: moment and shear interaction line (first standard)"},
    {B, 168, 1, 5, false, "", "design results: moment and shear interaction line (second standard)"},
    {B, 168, 6, 6, false, "", "design results: the interaction does not apply below its shear threshold"},
    {B, 169, 1, 2, false, "", "design results: span and cantilever labels"},
    {B, 170, 1, 4, false, "", "design results: deflection check line"},
    {B, 171, 1, 4, false, "", "design results: span moment check line"},
    {B, 172, 1, 4, false, "", "design results: shear force in span check line"},
    {B, 173, 1, 4, false, "", "design results: diaphragm shear check, sheet ends"},
    {B, 174, 1, 4, false, "", "design results: diaphragm shear check, shear buckling"},
    {B, 175, 1, 3, false, "", "design results: diaphragm deflection under W1"},
    {B, 176, 1, 3, false, "", "design results: diaphragm deflection under W2"},
    // Fastener results
    {B, 181, 1, 3, false, "", "fastener results: heading, highest utilisation, unsuitable support fastener"},
    {B, 181, 4, 7, false, "", "fastener results: support fastener block heading and labels"},
    {B, 181, 8, 11, false, "", "fastener results: fastener types of the support block"},
    {B, 181, 12, 16, false, "", "fastener results: name, description and fastening pattern labels"},
    {B, 182, 1, 1, false, "", "fastener results: separator line"},
    {B, 183, 1, 5, false, "", "fastener results: support fastener line"},
    {B, 183, 6, 13, false, "", "fastener results: governing failure modes at supports"},
    {B, 184, 1, 9, false, "", "fastener results: joint fastener block"},
    {B, 184, 10, 13, false, "", "fastener results: joint fastener line"},
    {B, 184, 14, 21, false, "", "fastener results: governing failure modes in joints"},
    {B, 185, 1, 9, false, "", "fastener results: side lap fastener block"},
    {B, 186, 1, 3, false, "", "fastener results: side lap line"},
    {B, 186, 4, 11, false, "", "fastener results: governing failure modes in side laps"},
    {B, 187, 1, 1, false, "", "fastener results: note after the support fastener block"},
    {B, 188, 1, 2, false, "", "fastener results: EN net section check and the outside-validity verdict"},
    {B, 188, 3, 9, false, "", "fastener results: reasons a fastener lies outside the validity range of its EN table"},
    {B, 188, 10, 13, false, "", "fastener results: the EN rule and its tables (rivets, screws, pins)"},
    {B, 188, 14, 14, false, "", "fastener results: note on the pull-through value shown"},

    // Report diaphragm section
    {R, 191, 1, 11, false, "", "report product comparison: heading, notes, column headers, empty catalogue"},
    {R, 201, 1, 13, false, "", "report diaphragm action: heading and data labels"},
    // Main window menus
    {U, 201, 1, 8, false, "", "main window: File menu and its items"},
    {U, 201, 9, 11, false, "", "main window: File, Export drawing (DXF), its file filter and failure message"},
    {U, 202, 1, 7, false, "", "main window: Input menu and its items"},
    {U, 203, 1, 1, false, "", "main window: Design menu"},
    {U, 204, 1, 5, false, "", "main window: Results menu and its items"},
    {U, 205, 1, 7, false, "", "main window: Windows menu and its items"},
    {U, 205, 8, 8, false, "", "main window: Windows menu switch of the live verdict"},
    {U, 205, 9, 9, false, "", "main window: Windows menu, Tile"},
    {U, 206, 1, 4, false, "", "main window: Tools menu and its items"},
    {U, 207, 1, 3, false, "", "main window: Help menu and its items"},
    {U, 208, 1, 3, false, "", "main window: Edit menu, Undo and Redo (each followed by the command's name)"},
    {U, 209, 1, 2, false, "", "main window: Language menu and its ask-at-start item (also the welcome window's box)"},
    {U, 211, 1, 16, false, "", "main window: speed button hints"},
    {U, 212, 1, 2, false, "", "main window: live verdict without a design, and its hint"},
    {U, 213, 1, 1, false, "", "main window: status bar confirmation of a file written (%1 the file)"},
    {B, 221, 1, 7, false, "", "structure picture: load band labels by load kind (4 to 7 wind cases)"},
    {B, 241, 1, 10, false, "", "load-span table: title and basis labels (profile, standard, load, supports)"},
    {B, 241, 11, 19, false, "", "load-span table: partial factor and span pattern labels"},
    {B, 241, 20, 25, false, "", "load-span table: column and row headings"},
    {B, 241, 26, 30, false, "", "load-span table: notes under the table"},
    {B, 241, 31, 38, false, "", "load-span table: strength check names (kinds 1 to 5, 12, 13; none)"},
    {U, 242, 1, 20, false, "", "load-span table window: caption, labels and buttons"},
    {U, 242, 21, 28, false, "", "load-span table window: messages, file filters and progress"},
    {U, 242, 29, 31, false, "", "load-span table window: status line words (cells, calculation runs, seconds)"},
    {U, 242, 32, 32, false, "", "load-span table window: refused, the profile gives no mass"},
    {B, 251, 1, 29, false, "", "order list: heading, basis, sheet, thickness and fastener tables (report, design window, CSV)"},
    {B, 252, 1, 16, false, "", "checks table (CSV): column headings, governs, place words, fastener check prefix"},

    {U, 301, 1, 1, false, "", "main window caption"},
    {U, 302, 1, 2, false, "", "open dialog: file filter name and title"},
    {U, 303, 1, 2, false, "", "save dialog: title and file filter name"},
    {U, 304, 1, 19, false, "", "help documents 1 to 19 (HelpDocumentNumber), file names in the data folder"},
    {U, 305, 1, 1, false, "", "main window: document or address opened by the logo"},
    {U, 306, 1, 2, false, "", "main window: print refused without results, message and caption"},
    {U, 307, 1, 2, false, "", "main window: calculator and notepad program names"},
    {U, 308, 1, 1, false, "", "main window: close query"},
    {U, 309, 1, 4, false, "", "main window: unsaved changes question and its Save, Discard and Cancel buttons"},
    {U, 310, 1, 1, false, "%s", "main window: a program not found (program name); kept in its place, the Tools menu says 317, 5 and 6"},
    {U, 310, 2, 2, false, "%s", "main window: project not saved (file name)"},
    {U, 310, 3, 5, false, "", "main window: why a project was not saved"},
    {U, 310, 6, 6, false, "%s", "main window: help document or logo document not found (its name)"},
    {U, 316, 1, 1, false, "", "recovery after a crash: caption"},
    {U, 316, 2, 2, false, "%s %s", "recovery after a crash: question (project file name, time of the last change)"},
    {U, 316, 3, 5, false, "", "recovery after a crash: open and discard buttons, name of a project never saved"},
    {U, 316, 6, 6, false, "", "main window: why a project was not saved: the file is write-protected"},
    {U, 317, 1, 4, false, "", "help window: caption, Back, Forward and Contents buttons"},
    {U, 317, 5, 5, false, "%s", "main window: no calculator installed (the calculators looked for)"},
    {U, 317, 6, 6, false, "%s", "main window: no program opens the notes file (its path)"},
    {U, 317, 7, 7, false, "%s", "main window: a document or address could not be opened, no program for it (its name)"},

    {U, 321, 1, 5, false, "", "structure picture window: caption, buttons, load selector label"},
    {U, 322, 1, 4, false, "", "structure picture window: list views"},
    {U, 323, 1, 5, false, "", "structure picture window: load kinds (5: wind, with case number)"},
    {U, 324, 1, 9, false, "", "structure picture window: sheet part list"},
    {U, 325, 1, 9, false, "", "structure picture window: sheet parts by thickness"},
    {U, 326, 1, 3, false, "", "structure picture window: sheeting totals"},
    {U, 327, 1, 5, false, "", "structure picture window: overlaps"},

    {U, 341, 1, 9, false, "", "spans window: caption, labels and buttons"},
    {U, 342, 1, 1, false, "", "spans window: span list word"},
    {U, 342, 2, 2, false, "", "spans window: cantilever (keeps numbering)"},
    {U, 342, 3, 6, false, "", "spans window: summary line"},
    {U, 343, 1, 1, false, "", "spans window: editor row caption"},
    {U, 344, 1, 1, false, "", "spans window: too many spans"},
    {U, 345, 1, 1, false, "", "spans window: all spans selected for deletion"},

    {U, 361, 1, 5, false, "", "supports window: caption, label and buttons"},
    {U, 362, 1, 3, false, "", "supports window: editor row labels"},
    {U, 363, 1, 7, false, "", "supports window: joint descriptions of the editor"},
    {U, 364, 1, 1, false, "", "supports window: (keeps numbering)"},
    {U, 364, 2, 10, false, "", "supports window: joint and support piece descriptions of the list"},
    {U, 365, 1, 3, false, "", "supports window: editor row hints"},
    {U, 366, 1, 3, false, "", "supports window: list header"},
    {U, 367, 1, 1, false, "", "supports window: a joint chosen for end supports only"},
    {U, 367, 2, 2, false, "%s", "supports window: a piece chosen for a support with a joint (its letter)"},

    {U, 381, 1, 13, false, "", "loads window: caption, pages, labels and buttons"},
    {U, 382, 1, 12, false, "", "loads window: basic load rows"},
    {U, 383, 1, 9, false, "", "loads window: load kinds, types, list word, input rows"},
    {U, 384, 1, 5, false, "", "loads window: load position and value messages"},
    {U, 384, 6, 7, false, "", "loads window: notes of a load without value and of the bearing width range"},
    {U, 385, 1, 2, false, "", "loads window: input grid hints"},
    {U, 386, 1, 4, false, "", "loads window: basic load hints"},

    {U, 401, 1, 7, false, "", "project data window: caption, pages and buttons"},
    {U, 401, 8, 13, false, "", "project data window: designer detail rows"},
    {U, 401, 14, 21, false, "", "project data window: project information rows"},
    {U, 401, 22, 22, false, "", "project data window: designer details not saved as defaults"},
    {U, 402, 1, 12, false, "", "project data window: design basis labels, check boxes, factor button, hint"},
    {U, 403, 1, 5, false, "", "project data window: structure types"},
    {U, 403, 6, 7, false, "", "project data window: structure classes"},
    {U, 403, 8, 9, false, "", "project data window: deflection limit modes"},
    {U, 403, 10, 10, false, "", "project data window: own deflection limit label"},
    {U, 404, 1, 5, false, "", "project data window: deflection limit of each structure type"},

    {U, 421, 1, 7, false, "", "fastener window: caption, tabs and buttons"},
    {U, 422, 1, 9, false, "", "fastener window: supports tab"},
    {U, 423, 1, 5, false, "", "fastener window: joints tab"},
    {U, 424, 1, 5, false, "", "fastener window: side laps tab"},
    {U, 425, 1, 3, false, "", "fastener window: support fastener kinds"},
    {U, 425, 4, 7, false, "", "fastener window: support fastener materials"},
    {U, 425, 8, 9, false, "", "fastener window: fastening patterns"},
    {U, 426, 1, 2, false, "", "fastener window: joint and lap fastener kinds"},
    {U, 426, 3, 6, false, "", "fastener window: screw materials"},
    {U, 426, 7, 10, false, "", "fastener window: rivet materials"},
    {U, 427, 1, 2, false, "", "fastener window: no product selected"},
    {U, 428, 1, 4, true, "", "fastener window: fastener notes by catalogue number"},
    {U, 429, 1, 6, false, "", "fastener window: fastener data labels"},
    {U, 430, 1, 1, true, "", "fastener window: product information links by catalogue number"},
    {U, 431, 1, 2, true, "", "design window: product information target by catalogue number"},

    {U, 441, 1, 6, false, "", "design window: caption, pages, buttons, weight label"},
    {U, 442, 1, 7, false, "", "design window: design page controls"},
    {U, 443, 1, 7, false, "", "design window: results page controls"},
    {U, 443, 8, 14, false, "", "design window: order list view, covered width, saving as CSV and its failure"},
    {U, 444, 1, 6, false, "", "design window: product list label and structure types"},
    {U, 445, 1, 9, false, "", "design window: sheet part grid header"},
    {U, 445, 10, 16, false, "", "design window: sheet part grid texts"},
    {U, 446, 1, 6, false, "", "design window: thickness and doubling choices, thickness range"},
    {U, 451, 1, 18, false, "", "product comparison: button, caption, table header, buttons, progress and outcome"},

    {U, 461, 1, 10, false, "", "print window: caption and controls"},
    {U, 461, 11, 13, false, "", "print window: save button, file filters, the message of a failed write"},
    {U, 461, 14, 14, false, "", "print window: check box of the archive PDF (PDF/A-1b)"},
    {U, 462, 1, 13, false, "", "print window: report sections"},
    {U, 481, 1, 5, false, "", "curves window: caption, copy button, quantities"},
    {U, 482, 1, 2, false, "", "curves window: sheet part selector"},
    {B, 483, 1, 6, false, "", "curves: axis titles, allowed deflection, no results"},

    {U, 501, 1, 2, false, "", "about box: caption and OK"},
    {U, 502, 1, 1, true, "", "about box: every line of the group"},
    {U, 521, 1, 6, false, "", "support piece dialog: caption, labels, buttons"},
    {U, 522, 1, 3, false, "", "support piece dialog: piece types"},
    {U, 541, 1, 5, false, "", "joint dialog: caption, label, buttons"},
    {U, 542, 1, 9, false, "", "joint dialog: support joint types 0 to 8"},
    {U, 543, 1, 4, false, "", "joint dialog: span joint types 0 to 3"},
    {U, 561, 1, 4, false, "", "span joints window: caption, list header, editor label"},
    {U, 561, 5, 5, false, "", "span joints window: (keeps numbering)"},
    {U, 561, 6, 8, false, "", "span joints window: buttons"},
    {U, 562, 1, 1, false, "", "span joints window: editor row label"},
    {U, 562, 2, 2, false, "", "span joints window: (keeps numbering)"},
    {U, 562, 3, 5, false, "", "span joints window: joint of the selected span"},
    {U, 563, 1, 3, false, "", "span joints window: joint descriptions of the list"},
    {U, 564, 1, 1, false, "", "span joints window: editor hint"},
    {U, 565, 1, 3, false, "", "span joints window: joint chosen in the dialog"},
    {U, 566, 1, 1, false, "%s", "span joints window: span closed on both sides (span number)"},
    {U, 566, 2, 2, false, "", "span joints window: too few spans for a span joint"},
    {U, 566, 3, 3, false, "%s", "span joints window: joint does not fit its span (span number)"},
    {U, 581, 1, 12, false, "", "diaphragm window: caption, arrangements, labels, check boxes"},
    {U, 582, 1, 3, false, "", "diaphragm window: buttons"},
    {U, 591, 1, 22, false, "", "profile window: caption, list, buttons, geometry labels, origin, sign convention"},
    {U, 591, 23, 23, false, "%s", "profile window: saved (file path)"},
    {U, 591, 24, 24, false, "", "profile window: not saved"},
    {U, 591, 25, 25, false, "%s", "profile window: delete question (profile name)"},
    {U, 591, 26, 26, false, "", "profile window: calculate button"},
    {U, 592, 1, 5, false, "", "designer's profiles: list markers, choice of the project's copy, undo text"},
    {U, 593, 1, 12, false, "", "profile window: column headers of the thickness rows"},

    {U, 601, 1, 1, false, "", "calculation window caption"},
    {U, 601, 2, 4, false, "", "calculation window: progress label, cancel and close buttons"},
    {U, 601, 5, 10, false, "", "calculation window: a design that failed, the two analysis models, advice"},
    {U, 602, 1, 12, false, "", "governing check names of the sheet parts"},
    {U, 603, 1, 4, false, "", "locations of the governing checks"},
    {U, 604, 1, 8, false, "", "calculation window: parts of the analysis model that messages concern"},
    {U, 611, 1, 1, false, "%d %.0f %.0f %.0f", "design refused: span length (span, length, allowed range)"},
    {U, 611, 2, 3, false, "%.0f %.0f %.0f", "design refused: left, right cantilever length (length, allowed range)"},
    {U, 611, 4, 4, false, "%s %.0f %.0f %.0f", "design refused: support width (support, width, allowed range)"},
    {U, 611, 5, 5, false, "%s %d %d", "design refused: unknown support piece type (support, type, largest type)"},
    {U, 611, 6, 6, false, "%s %.0f %.0f %.0f", "design refused: long support piece length (support, length, range)"},
    {U, 611, 7, 7, false, "%s %d %d", "design refused: unknown support joint type (support, type, largest type)"},
    {U, 611, 8, 8, false, "%s %d %.0f %.0f %.0f", "design refused: support joint parameter in mm (support, P, value, range)"},
    {U, 611, 9, 9, false, "%s %d %.2f %.2f %.2f", "design refused: support joint share of a span (support, P, value, range)"},
    {U, 611, 10, 10, false, "%d %d %d", "design refused: unknown span joint type (span, type, largest type)"},
    {U, 611, 11, 11, false, "%d %d %.0f %.0f %.0f", "design refused: span joint parameter (span, P, value, range)"},
    {U, 611, 12, 12, false, "%d %.0f", "design refused: span joint outside its span (span, span length)"},
    {U, 611, 13, 13, false, "", "design refused: no span between the cantilevers"},
    {U, 611, 14, 14, false, "%d %d", "design refused: supports that do not match the spans (supports, needed)"},
    {U, 611, 15, 17, false, "%d %d", "design refused: support, joint, side lap fastener not in the catalogue (index, count)"},
    {U, 611, 18, 20, false, "%d %.3f %.2f %.2f", "design refused: material, load, combination factor out of range (number, value, range)"},
    {U, 611, 21, 21, false, "%d %d", "design refused: too many loaded spans (spans, most)"},
    {U, 611, 22, 22, false, "%s", "standard refused: its factors in standards.dat (standard and annex)"},
    {U, 611, 23, 23, false, "%s %.2f", "design refused: no end-support resistance in the profile (profile, thickness)"},
    {U, 611, 24, 24, false, "%s %d %d %s %s %s", "data file: a thickness left out (file, group, line, why, thickness, profile)"},
    {U, 611, 25, 25, false, "%s %d %d %s %s", "data file: a profile left out (file, group, line, why, profile)"},
    {U, 611, 26, 26, false, "%s %g %g", "data file: a value that is no number in its range (value, range)"},
    {U, 611, 27, 27, false, "%g %g", "data file: a missing value (range)"},
    {U, 611, 28, 28, false, "%s %s", "data file: a profile without thicknesses (file, profile)"},
    {U, 611, 29, 30, false, "%s %s %d %g %g %g", "data file: a fastener, steel grade value out of range (file, name, field, value, range)"},
    {U, 611, 31, 31, false, "%d %d %d %s", "design refused: a part's thickness number not in the profile (part, number, count, profile)"},
    {U, 611, 32, 32, false, "%d %s", "design refused: a part's thickness left out of the profile (part, thickness)"},
    {U, 611, 33, 33, false, "%d %d", "design refused: the profile not in the catalogue or without data (number, count)"},
    {U, 611, 34, 34, false, "%d %d", "design refused: the supports' steel grade not in the catalogue (number, count)"},
    {U, 621, 1, 8, false, "", "partial factor window: caption, label, tabs, buttons"},
    {U, 622, 1, 4, false, "", "partial factor window: material tab notes"},
    {U, 623, 1, 8, false, "", "partial factor window: material grid rows and columns"},
    {U, 624, 1, 2, false, "", "partial factor window: load tab notes"},
    {U, 625, 1, 16, false, "", "partial factor window: load grid rows and columns"},
    {U, 626, 1, 3, false, "", "partial factor window: combination tab notes"},
    {U, 627, 1, 8, false, "", "partial factor window: combination grid rows and columns"},
    {U, 641, 1, 7, false, "", "snow load window: caption, labels, buttons, place filter label"},
    {U, 651, 1, 2, false, "", "refused typed value: \"not a number\", word before the allowed range"},
    {U, 651, 3, 3, false, "", "spans window: heading of the loads removed with their spans"},
    {U, 651, 4, 4, false, "", "design window: no product chosen"},
    {U, 651, 5, 6, false, "", "live verdict: no loads; check the input units"},
    {B, 652, 1, 1, false, "", "plausibility warnings: heading"},
    {B, 652, 2, 2, false, "%d %.1f %.1f", "plausibility: sheet part longer than a deliverable sheet (part, m, m)"},
    {B, 652, 3, 4, false, "%.0f %.0f", "plausibility: left, right cantilever longer than its span (mm, mm)"},
    {B, 652, 5, 5, false, "%s %.2f %.0f", "plausibility: surface load above the bound (load, kN/m2, kN/m2)"},
    {B, 652, 6, 6, false, "%.1f %.0f", "plausibility: utilisation above the bound (%, %)"},
    {B, 652, 7, 10, false, "", "plausibility: the dead, snow, imposed and wind load"},
    {B, 652, 11, 11, false, "%s", "plausibility: an additional load at a support (letter)"},
};

// A row belongs to every file whose bit it carries, and a file argument with several bits set
// matches rows of any of them. A zero argument matches no row, so FindTextKey then gives nullptr,
// ExpectedTextCount 0, IsOpenEndedTextGroup false and TextGroups an empty vector.
bool InFile(const TextKeyRange& key, unsigned file) { return (key.files & file) != 0; }

// Length of a conversion starting at text[0] == '%', or 0 when it is none. Follows the C printf
// grammar: flags, width, precision, length modifier, conversion letter.
std::size_t ConversionLength(std::string_view text) {
    // Index 0 is the '%' itself, so parsing starts at 1, and the returned length counts the '%'
    // too.
    std::size_t i = 1;
    // Reads past the end give '\0', which no loop accepts, so every scan stops at the end of the
    // view without separate bounds checks; an embedded '\0' ends the conversion the same way.
    auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    while (at(i) != '\0' && std::strchr("-+ #0", at(i)) != nullptr) ++i;
    // The width is either '*' or a run of digits, never both. The flag loop above tests for '\0'
    // before strchr because strchr also finds the terminator of its set string, and the loop would
    // then never end.
    if (at(i) == '*') {
        // A '*' width takes its value from an argument, so no digits may follow it: in "%*5d" the
        // scan stops on '5', which is no conversion letter, and 0 is returned.
        ++i;
    } else {
        while (at(i) >= '0' && at(i) <= '9') ++i;
    }
    // A bare '.' with no digits is accepted, as printf reads it as precision zero: "%.f" ends with
    // i on 'f' and returns 3.
    if (at(i) == '.') {
        ++i;
        if (at(i) == '*') {
            // A '*' precision takes its value from an argument as well, so "%.*f" runs i to 3 and
            // returns 4.
            ++i;
        } else {
            while (at(i) >= '0' && at(i) <= '9') ++i;
        }
    }
    while (at(i) != '\0' && std::strchr("hljztL", at(i)) != nullptr) ++i;
    // Without a conversion letter there is no conversion and 0 is returned. The '\0' test comes
    // first because strchr finds its set's own terminator, so a '%' at the very end, such as "%5",
    // would otherwise count. '%' is not in the set, so "%%" gives 0 here; PrintfConversions skips
    // that pair before it calls.
    if (at(i) == '\0' || std::strchr("diouxXeEfFgGaAcspn", at(i)) == nullptr) return 0;
    // The letter itself is included. For "%-8.2f", flag '-' takes i to 2, width 8 to 3, '.' and
    // precision 2 to 5, the scan stops at 'f' and 6 is returned, the whole conversion. Length
    // letters are taken in any number, so "%lld" gives 4 and "%hd" gives 3.
    return i + 1;
}

}  // namespace

// The span views the static table itself, so it stays valid for the whole program and lists the
// rows in table order.
std::span<const TextKeyRange> TextKeyList() { return kKeys; }

const TextKeyRange* FindTextKey(unsigned file, int group, int n) {
    // Rows are checked in table order, so if two ranges of one file and group overlapped, the
    // earlier row would win.
    for (const TextKeyRange& key : kKeys) {
        if (InFile(key, file) && key.group == group && n >= key.first && n <= key.last) return &key;
    }
    // Also reached for a group the file has no row for, and for a line that falls between two
    // ranges.
    return nullptr;
}

// Returns the highest last line among the file's rows for the group, not a sum of range sizes, so
// the rows need not be listed in order: for U group 611 the rows end at 34, and 34 is returned.
int ExpectedTextCount(unsigned file, int group) {
    // Stays 0 unless some row matches, which is the answer for a group the file does not have.
    int count = 0;
    for (const TextKeyRange& key : kKeys) {
        // std::max keeps the largest end seen. For an open-ended group this is only the last line
        // the table names, and whether the group is open-ended is reported separately by
        // IsOpenEndedTextGroup.
        if (InFile(key, file) && key.group == group) count = std::max(count, key.last);
    }
    return count;
}

// True when any one row of the group in that file is marked open-ended, even if its other rows are
// not. For example U group 428 (fastener notes by catalogue number) gives true, U group 429 gives
// false, and a group with no rows gives false.
bool IsOpenEndedTextGroup(unsigned file, int group) {
    return std::any_of(std::begin(kKeys), std::end(kKeys), [&](const TextKeyRange& key) {
        // All three conditions must hold on the same row; an open-ended row of the same group
        // number in a file outside the argument's bits does not count.
        return InFile(key, file) && key.group == group && key.openEnded;
    });
}

// Returns the file's group numbers in ascending order, each once, or an empty vector when no row
// matches.
std::vector<int> TextGroups(unsigned file) {
    std::vector<int> groups;
    for (const TextKeyRange& key : kKeys) {
        // A group is pushed once per row, so one with many ranges, such as U 611, appears many
        // times until the erase below. The table does not keep groups in order in general (U 111
        // stands after R 112), so the sort is needed as well.
        if (InFile(key, file)) groups.push_back(key.group);
    }
    std::sort(groups.begin(), groups.end());
    // std::unique drops only adjacent repeats, hence the sort first; erase then trims the leftover
    // tail that unique leaves behind.
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

// Extracts a text's printf conversions in order, joined by single spaces, which is the same form
// as a row's conversions field, so the two can be compared directly. For example "Span %d: %.0f mm
// (%.0f to %.0f), 100%%" gives "%d %.0f %.0f %.0f". A text without conversions gives an empty
// string, like the "" of most rows.
std::string PrintfConversions(std::string_view text) {
    // Collected in order of appearance, so two texts with the same conversions in a different
    // order give different results.
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a '%' can start a conversion; every other character is passed over one at a time.
        if (text[i] != '%') continue;
        // "%%" is a literal percent. Skipping its second character here keeps that '%' from being
        // read as the start of a new conversion, so "100%%d" gives an empty result rather than
        // "%d".
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        // substr makes the '%' index 0 of the view, which is where ConversionLength expects it.
        const std::size_t length = ConversionLength(text.substr(i));
        // A '%' that starts no conversion, such as a trailing "%" or "%5", is passed over, and
        // scanning resumes at the next character. A '%' followed by a space and a conversion
        // letter is read with the space flag, so "5 % off" yields "% o".
        if (length == 0) continue;
        // The separator goes only between items, so the result never starts or ends with a space.
        if (!result.empty()) result += ' ';
        // The conversion is copied exactly as written, with flags, width and precision, so "%.0f"
        // and "%.1f" are different items.
        result.append(text.substr(i, length));
        // Together with the loop's ++i, this moves i just past the conversion, so its characters
        // are not scanned again. For "%-8.2f" (length 6), i advances by 5 here and by 1 in the
        // loop.
        i += length - 1;
    }
    return result;
}

}  // namespace kirvos
