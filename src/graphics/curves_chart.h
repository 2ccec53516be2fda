// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The envelope curves as a chart: the sheeting line, the supports marked by red triangles with
// their letters, every chosen sheet part's envelope band, red circles with the extreme value of
// every span and the purple allowed-deflection lines. The curves window shows it in a chart view;
// DrawCurves renders it into any paint device for the report and the command line.
//
// Qt Charts builds on the graphics view (QGraphicsWidget), so a QApplication must exist.

#include <QRectF>
#include <QtCharts/QChart>

#include "graphics/curves_data.h"

class QPainter;
class QGraphicsItem;

namespace kirvos {

class KAIKKI_data;
class CurveLabelsItem;

class CurvesChart : public QChart {
public:
    CurvesChart();
    ~CurvesChart() override;

    // Rebuilds the chart from the model: quantity (0 moment, 1 shear, 2 deflection, 3 reaction),
    // one sheet part (partNumber > 0) or all (0), texts of the user interface (textSource 1) or of
    // the report.
    void DrawCurves(const KAIKKI_data& model, int quantity, int partNumber, int textSource);
    // Rebuilds the chart from curves already built.
    void ShowCurves(const CurvesData& data);
    // Black and grey in place of the colours (black-and-white printing); redraws the curves shown.
    void SetMonochrome(bool monochrome);
    bool Monochrome() const { return monochrome_; }

    const CurvesData& Curves() const { return data_; }

    // Fits the value axis to the plot's height now laid out: its title (the unit alone where the
    // whole title is longer than the plot is high) and its range (room at both ends for the
    // markers and their labels). The chart does this itself whenever its plot changes.
    void FitToPlot();

private:
    void Build();
    void FitAxisTitle();
    void FitValueRange();

    CurvesData data_;
    double valueLow_ = 0.0;  // the values' range (0 included)
    double valueHigh_ = 0.0;
    bool fitting_ = false;
    bool monochrome_ = false;
    CurveLabelsItem* labels_ = nullptr;
};

// Draws the curves of quantity for all sheet parts (part 0) or one part into target of the
// painter's device, with the report texts, as the printed report shows them. The chart is laid out
// at the target's physical size (96 pixels per inch), so it looks the same on screen, in files and
// on paper.
void DrawCurves(QPainter& painter, const QRectF& target, const KAIKKI_data& model, int quantity, int part,
                bool monochrome);

}  // namespace kirvos
