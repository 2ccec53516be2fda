// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The snow load window: the ground snow load (kN/m2) picked from the place list of the project's
// standard and national annex, or typed in. The loads window opens it from its snow row:
//
//   double value = 0.0;                        // the cell's value, kN/m2 (0 when it does not parse)
//   if (TLumikuormaFRM::Choose(document, this, value) == 0) cell->setText(FormatNumber(value, 2));
//
// The place list is the file that standards.dat names for the project's standard and annex
// (KAIKKI_data::SnowPlaceFilePath), read at every opening; a missing file leaves the list empty and
// a value may still be typed. Typing a few letters into the filter box narrows the list to the
// places whose names hold them. The window changes nothing in the project: the caller stores the
// value.

#include <QDialog>

#include "records/record_vector.h"
#include "ui/program_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kirvos {

class ProjectDocument;

class TLumikuormaFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    // Largest snow load the window admits, kN/m2 (the smallest is 0).
    static constexpr double kMaxSnowLoad = 50.0;

    // Shows the window modally over parent, starting from value (kN/m2). OK: returns 0 with the
    // value chosen or typed (0 to 50) in value. Cancel (button, Escape or closing): returns -1 and
    // value becomes -1.0.
    static int Choose(ProjectDocument& document, QWidget* parent, double& value);

    // The window over *value, which it reads when shown and writes on OK (the value) or Cancel
    // (-1.0). Show it with exec() or Choose.
    TLumikuormaFRM(ProjectDocument& document, QWidget* parent, double* value);

    // Captions from the language texts.
    void ApplyLanguage();
    // The place list's records: place name (text 0) and its snow load in kN/m2 (real 0).
    const DOFvektori& Places() const { return places_; }

    void FormShow();
    void ComboBox1Change(int index);
    void FilterChange(const QString& text);
    void OkBTNClick();
    void CancelBTNClick();
    void OhjeBTNClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Refills the combo box with the places whose names hold the filter text, in file order.
    void FillPlaces(const QString& filter);

    ProjectDocument& document_;
    double* value_;
    double incoming_ = 0.0;
    DOFvektori places_;
    bool busy_ = false;

    QLabel* filterLabel_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* placeLabel_ = nullptr;
    QComboBox* placeBox_ = nullptr;
    QLabel* snowLabel_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kirvos
