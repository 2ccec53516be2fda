// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strip as a drawing file for CAD (DXF, AutoCAD 2000 format), drawn as the structure picture
// shows it, in millimetres at 1:1: the sheet parts as bands in their layers, the part numbers, the
// supports with their widths and letters, the overlaps at supports and span joints, and the
// dimension line. Every kind of element lies on its own named layer (StripDxfLayer), so a drawing
// can switch them on and off or restyle them.
//
// Along the sheeting every position is true to scale (x = 0 at the left end of the sheeting, as in
// the program). Across it a sheet band is as high as the profile (its data's profile height), the
// other heights in the picture's proportions to it; without profile data the picture's proportions
// to the total length hold.

#include <string>

namespace kirvos {

class KAIKKI_data;

// The layers, by name.
namespace StripDxfLayer {
inline constexpr const char* kSheets[3] = {"SHEETS-1", "SHEETS-2", "SHEETS-3"};  // by picture layer
inline constexpr const char* kPartNumbers = "PART-NUMBERS";
inline constexpr const char* kSupports = "SUPPORTS";  // triangles, bearing widths, their texts, letters
inline constexpr const char* kLaps = "LAPS";          // overlap lengths at supports and span joints
inline constexpr const char* kDimensions = "DIMENSIONS";
}  // namespace StripDxfLayer

// Writes the drawing of the project's sheet parts (laid out beforehand) to path, whole
// (records/atomic_file.h): a failed write leaves an existing file as it was. Returns false when the
// file could not be written.
bool WriteStripDxf(const KAIKKI_data& model, const std::string& path);

}  // namespace kirvos
