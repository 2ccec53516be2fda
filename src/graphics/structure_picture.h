// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The structure picture: the sheeting as the user built it (sheet parts as bands in their layers,
// element divisions, part numbers, supports with their widths, overlap lengths, the dimension line
// with the support letters) and, optionally, the loads as labelled rows above it. Lengths along the
// sheeting are true to scale; heights are fixed fractions of the total length T. The same drawing
// goes to the picture window, its clipboard copy, the printed report and the command line's files.
//
// The picture reads the project's input only (spans, supports, joints, sheet parts, loads); the
// element divisions are worked out from the same input as the analysis does.

class QPainter;

namespace kirvos {

class KAIKKI_data;

struct PictureOptions {
    int width = 0;  // target rectangle, device units of the painter's device
    int height = 0;
    int loads = 1;   // 1 draw the loads, 0 the structure only
    int colour = 1;  // 1 coloured fills, 0 black lines on white
    int left = 0;    // position of the target rectangle
    int top = 0;
    int textSource = 1;  // 1 user-interface texts, 2 report texts
};

// The layout of one drawing, world units (mm along the sheeting).
struct PictureLayout {
    double total = 0.0;      // T, the sum of the span-record lengths
    int rows = 0;            // k, load rows drawn
    double rowHeight = 0.0;  // q, height of one load row
    double x0 = 0.0;         // world box
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
};

// Layout values of the picture for the options (the target's aspect sets the load row height).
PictureLayout StructurePictureLayout(const KAIKKI_data& model, const PictureOptions& options);

// Draws the whole picture into the options' rectangle. Nothing is drawn when the rectangle is 5
// device units wide or high or less. layout, when given, receives the layout used.
void DrawStructurePicture(QPainter& painter, const KAIKKI_data& model, const PictureOptions& options,
                          PictureLayout* layout = nullptr);

}  // namespace kirvos
