// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's SVG icons drawn for the window's palette. Their outlines are drawn in one dark ink,
// which vanishes on a dark palette: there the ink becomes the palette's text colour. The logo's
// lettering always takes the text colour, so it reads on any palette.

#include <QIcon>
#include <QString>

class QPalette;

namespace kirvos {

// The ink of the program's icons (tools/ui_icons.py draws them with it).
inline constexpr const char* kIconInk = "#2b3f55";

// Whether the palette is dark: its window colour darker than its text colour.
bool IsDarkPalette(const QPalette& palette);

// The icon of the SVG file (a resource path such as ":/icons/open.svg") for the palette; with
// inkAsText the ink is the palette's text colour on every palette (the logo's lettering). A file
// that cannot be read gives an empty icon.
QIcon PaletteIcon(const QString& file, const QPalette& palette, bool inkAsText = false);

}  // namespace kirvos
