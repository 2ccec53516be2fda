// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows the desktop program creates at start-up, in start-up order, after the main window.
//
// A window joins the program with two small changes: its own file defines the entry function
// declared below (usually `return MakeWindowEntry<TJanneIkkunaFRM>(2);`), and program_windows.cpp
// calls it at the window's place in the list. Until then the window is not created and the
// commands that would open it stay disabled.

#include <vector>

#include "ui/program_window.h"

namespace kirvos {

// The start-up list: every window that exists, in start-up order.
std::vector<WindowEntry> ProgramWindows();

// One entry function per window, each defined in its window's file.
WindowEntry StructurePictureWindowEntry();  // TKuvaIkkunaFRM, child window 1
WindowEntry SpansWindowEntry();             // TJanneIkkunaFRM, child window 2
WindowEntry SupportsWindowEntry();          // TTuetFRM, child window 3
WindowEntry LoadsWindowEntry();             // TKuormaFRM, child window 4
WindowEntry ProjectDataWindowEntry();       // TPaatiedotFRM, Input, Project data
WindowEntry FastenersWindowEntry();         // TKiinnikeFRM, Input, Fasteners
WindowEntry DesignWindowEntry();            // TMitoitusFRM, Design (and Results, Utilisations)
WindowEntry PrintWindowEntry();             // TTulostusFRM, File, Print
WindowEntry CurvesWindowEntry();            // TKayratFRM, child window 5
WindowEntry AboutWindowEntry();             // TAboutFRM, Help, About (opened by the main window)
WindowEntry SpanJointsWindowEntry();        // TAukkoJatkosFRM, child window 6
WindowEntry DiaphragmWindowEntry();         // TLevyvaikutusFRM, the diaphragm data button
WindowEntry CalculationWindowEntry();       // TLaskentaFRM, the calculation's progress window
WindowEntry ReportWindowEntry();            // TQuickReport1, the printed report
WindowEntry RichTextReportWindowEntry();    // TRTFtulosFRM, the report's rich-text export
WindowEntry LoadSpanTableWindowEntry();     // TLoadSpanFRM, Results, Load-span table
WindowEntry ProfileWindowEntry();           // TProfileFRM, Tools, Profiles

}  // namespace kirvos
