// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile window (Tools, Profiles): the designer's own profiles in the user profile folder. A
// profile is entered from a supplier's table (name, geometry, one row per thickness, rows typed or
// pasted from a spreadsheet), checked as a whole by the core (profile_table.h) and saved only when
// every value passed; its outline is drawn from the geometry. The catalogue of the open project is
// read again after each save or deletion.

#include <QDialog>

#include "project/profile_table.h"
#include "ui/program_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace kirvos {

class ProjectDocument;
class TMainForm;
class ProfileOutline;

class TProfileFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    TProfileFRM(ProjectDocument& document, TMainForm& mainForm);

    void ApplyLanguage() override;

    // The table the controls describe (values that are no numbers read as NaN, which the checks
    // refuse with their row and column).
    ProfileTable CurrentTable() const;
    // Shows the table in the controls.
    void ShowTable(const ProfileTable& table);
    // Adds the tab-separated rows of text (as a spreadsheet copies them) after the rows; false with
    // the reasons shown when a row cannot be read.
    bool PasteRows(const QString& text);
    // Checks and saves the profile into the user folder (replacing the file of the profile being
    // edited); false with the refusals shown.
    bool SaveBTNClick();
    // The folder's profiles again, from the catalogue of the open project.
    void FillList();
    // The messages of the last check or save.
    QString Messages() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ListClick(int row);
    void NewBTNClick();
    void DuplicateBTNClick();
    void DeleteBTNClick();
    void AddRow(const ProfileRow* row);
    void UpdateOutline();
    void ShowMessages(const QString& heading, const std::vector<std::string>& messages);

    ProjectDocument& document_;
    QListWidget* list_ = nullptr;
    QLabel* listLabel_ = nullptr;
    QLabel* labels_[8] = {};
    QLineEdit* name_ = nullptr;
    QLineEdit* geometry_[6] = {};
    QComboBox* origin_ = nullptr;
    QLabel* sign_ = nullptr;
    QTableWidget* rows_ = nullptr;
    QPushButton* buttons_[10] = {};
    QLabel* messages_ = nullptr;
    ProfileOutline* outline_ = nullptr;
    std::string editedFile_;  // file name of the profile shown, "" for a new one
};

}  // namespace kirvos
