// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up list. Each window has its own place below, in start-up order; a window joins by
// adding `windows.push_back(...Entry());` on the line under its name.

#include "ui/program_windows.h"

namespace kirvos {

std::vector<WindowEntry> ProgramWindows() {
    std::vector<WindowEntry> windows;

    // TKuvaIkkunaFRM, structure picture
    windows.push_back(StructurePictureWindowEntry());

    // TJanneIkkunaFRM, spans
    windows.push_back(SpansWindowEntry());

    // TTuetFRM, supports
    windows.push_back(SupportsWindowEntry());

    // TKuormaFRM, loads
    windows.push_back(LoadsWindowEntry());

    // TPaatiedotFRM, project data
    windows.push_back(ProjectDataWindowEntry());

    // TKiinnikeFRM, fasteners
    windows.push_back(FastenersWindowEntry());

    // TMitoitusFRM, design
    windows.push_back(DesignWindowEntry());

    // TTulostusFRM, print
    windows.push_back(PrintWindowEntry());

    // TKayratFRM, curves
    windows.push_back(CurvesWindowEntry());

    // TAboutFRM, about box
    windows.push_back(AboutWindowEntry());

    // TAukkoJatkosFRM, span joints
    windows.push_back(SpanJointsWindowEntry());

    // TLevyvaikutusFRM, diaphragm data
    windows.push_back(DiaphragmWindowEntry());

    // TLaskentaFRM, calculation progress
    windows.push_back(CalculationWindowEntry());

    // TQuickReport1, printed report

    // TRTFtulosFRM, rich-text report

    // TLoadSpanFRM, load-span table
    windows.push_back(LoadSpanTableWindowEntry());

    // TProfileFRM, the designer's own profiles
    windows.push_back(ProfileWindowEntry());

    return windows;
}

}  // namespace kirvos
