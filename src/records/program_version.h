// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's version: set once, as the project's VERSION in the top CMakeLists.txt, and shown
// alike by the windows' captions, the about window, both programs' --version, the creator of a PDF
// and the Debian package.

namespace kirvos {

// "4.4": major.minor as the project declares it.
const char* ProgramVersion();

}  // namespace kirvos
