// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curves window: the envelope curves of the last calculation along the sheeting (bending
// moment, shear force or deflection) for all sheet parts or one, with the supports, the extreme
// value of every span and, where some part deflects too much, the allowed deflection. The chart
// comes from the graphics layer (the same chart the printed report draws); the window chooses what
// it shows and copies it to the clipboard as SVG and as an image.

#include <QWidget>

#include "ui/program_window.h"

class QChartView;
class QComboBox;
class QMimeData;
class QPushButton;

namespace kirvos {

class CurvesChart;
class ProjectDocument;
class TMainForm;

class TKayratFRM : public QWidget, public ProgramWindow {
    Q_OBJECT

public:
    TKayratFRM(ProjectDocument& document, TMainForm& mainForm);

    // Caption, button, and the quantities refilled with the first one chosen.
    void ApplyLanguage() override;
    // Refills the part selector and redraws the chart from the selectors.
    void Refresh() override;
    // Refills ComboBox2: all sheet parts, then every sheet part by number; the earlier choice stays
    // when it is still in range.
    void FillPartSelector();
    // Redraws the chart. quantity -1: the quantity selector decides and the user-interface texts
    // are used; 0 or more overrides it and the report texts are used. part -1: the part selector
    // decides; 0 or more is an entry of it (0 all parts).
    void DrawCurves(int quantity, int part);
    // The chart as the copy puts it on the clipboard: SVG ("image/svg+xml") and an image.
    QMimeData* ChartMimeData() const;

    CurvesChart& Chart() { return *chart_; }

    void BitBtn3Click();
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProjectDocument& document_;
    QPushButton* copy_ = nullptr;    // BitBtn3
    QComboBox* quantity_ = nullptr;  // ComboBox1
    QComboBox* parts_ = nullptr;     // ComboBox2
    CurvesChart* chart_ = nullptr;   // Chart1's chart, owned by the view
    QChartView* view_ = nullptr;     // Chart1
    bool refilling_ = false;         // the selectors are being rebuilt: their changes are not the user's
};

}  // namespace kirvos
