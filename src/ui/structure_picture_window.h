// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The structure picture window: the picture of the sheeting with its loads, a choice of which load
// kind it shows, and beside it a list of facts about the sheeting in one of four views (sheet parts,
// parts by thickness, totals, overlaps). The picture can be copied to the clipboard as an image and
// as SVG. It computes nothing: the picture and the lists come from the graphics layer, drawn from
// the project.

#include <QWidget>

#include "ui/program_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QMimeData;
class QPushButton;
class QSplitter;

namespace kirvos {

class ProjectDocument;
class TMainForm;

// The picture itself (PaintBox1): drawn anew at its size on every paint.
class StructurePaintBox : public QWidget {
public:
    StructurePaintBox(const ProjectDocument& document, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ProjectDocument& document_;
};

class TKuvaIkkunaFRM : public QWidget, public ProgramWindow {
    Q_OBJECT

public:
    TKuvaIkkunaFRM(ProjectDocument& document, TMainForm& mainForm);

    // Caption, button and label texts, then the selectors again in the new language.
    void ApplyLanguage() override;
    // Rebuilds both selectors, lays out the sheet parts when there are none, refills the list and
    // repaints.
    void Refresh() override;
    // Refills ListBox1 with the lines of the view chosen in ComboBox2.
    void FillList();
    // The picture as the copy puts it on the clipboard: an image of the picture's size and the same
    // drawing as SVG ("image/svg+xml").
    QMimeData* PictureMimeData() const;

    void BitBtn1Click();
    void BitBtn3Click();
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProjectDocument& document_;
    QPushButton* copy_ = nullptr;           // BitBtn3
    QPushButton* minimise_ = nullptr;       // BitBtn1, hidden
    QPushButton* help_ = nullptr;           // BitBtn2, hidden
    QLabel* loadsLabel_ = nullptr;          // Label1
    QComboBox* loadKinds_ = nullptr;        // ComboBox1
    QComboBox* views_ = nullptr;            // ComboBox2
    QListWidget* list_ = nullptr;           // ListBox1
    QSplitter* splitter_ = nullptr;         // Splitter1
    StructurePaintBox* picture_ = nullptr;  // PaintBox1
    bool splitterPlaced_ = false;           // the list's first third of the width is set on the first show
    bool refilling_ = false;                // the selectors are being rebuilt: their changes are not the user's
};

}  // namespace kirvos
