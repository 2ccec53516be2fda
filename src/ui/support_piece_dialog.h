// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The support piece dialog: the piece laid over a support (none, a short piece of the project's
// ShortPieceLength, or a long piece of its own length, 400 to 6000 mm). It edits the caller's pending
// SupportEdit only: on OK its PieceType and PieceLength, on cancel nothing. The project is written
// by the caller when the user stores.

#include <QDialog>

#include "project/geometry_ranges.h"
#include "project/structure_edits.h"
#include "ui/program_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kirvos {

class ProjectDocument;

class TTukipalaFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    // Range of a long piece's length, mm.
    static constexpr double kMinLongPiece = kLongPieceRange.min;
    static constexpr double kMaxLongPiece = kLongPieceRange.max;

    TTukipalaFRM(ProjectDocument& document, SupportEdit& edit, QWidget* parent);

    // Validates the length of a long piece; on success writes the piece into the edit and closes.
    void OkBTNClick();
    void HelpBTNClick();

private:
    void ApplyLanguage() override;
    // Shows the picture and the length field of the piece type chosen.
    void TypeChanged();

    ProjectDocument& document_;
    SupportEdit& edit_;
    QLabel* typeLabel_ = nullptr;
    QListWidget* types_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* lengthLabel_ = nullptr;
    QComboBox* length_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kirvos
