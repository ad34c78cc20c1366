#pragma once
// File → Import data…: the preview of a delimited file before its data go to
// the manual page. The core reads the file and decides every choice's outcome
// (previewImport); the dialog shows it and passes the user's choices on. OK
// fills the data-entry window's manual page as a student would have typed it;
// its own OK then confirms the data with every check of the page.
#include <optional>
#include <string>

#include <QDialog>

#include "exchange/delimited_text.h"
#include "exchange/motion_import.h"
#include "texts/texts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace quivela::gui {

class Shell;

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // `name` is the file's name as shown; `bytes` its content.
    ImportDialog(Shell& shell, const std::string& name, std::string bytes, QWidget* parent = nullptr);

    // Why the file as read cannot be imported at all (no row of numbers, not
    // text, ...), before any choice; nothing when the preview can show it.
    const std::optional<exchange::ExchangeProblem>& readProblem() const { return readProblem_; }
    const exchange::ImportPreview& preview() const { return preview_; }

protected:
    bool event(QEvent* event) override;

private:
    void build();
    void reread();  // the separator or the decimal mark changed
    void refresh(); // any other choice changed
    void showTable();
    void showChoices();
    void chooseColumn(QComboBox* box, std::string& setting);
    void chooseErrorColumn(QComboBox* box, exchange::ErrorSource& setting);
    void confirm(); // OK
    QString caption(const TriText& text) const;

    Shell& shell_;
    int language_ = 1;
    std::string name_;
    std::string bytes_;
    exchange::ReadChoices choices_;
    std::optional<exchange::DelimitedTable> table_;
    std::optional<exchange::ExchangeProblem> readProblem_;
    exchange::ImportSettings settings_;
    exchange::ImportPreview preview_;
    bool syncing_ = false;

    QLabel* summary_ = nullptr;
    QComboBox* separator_ = nullptr;
    QComboBox* decimalMark_ = nullptr;
    QTableWidget* firstRows_ = nullptr;
    QComboBox* timeColumn_ = nullptr;
    QComboBox* positionColumn_ = nullptr;
    QComboBox* positionErrorColumn_ = nullptr;
    QComboBox* timeErrorColumn_ = nullptr;
    QComboBox* fileUnit_ = nullptr;
    QComboBox* motionUnits_ = nullptr;
    QSpinBox* firstRow_ = nullptr;
    QSpinBox* lastRow_ = nullptr;
    QSpinBox* every_ = nullptr;
    QPushButton* useEvery_ = nullptr;
    QLabel* rowCount_ = nullptr;
    QCheckBox* shiftTime_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Fills the data-entry window's manual page (opening the window if needed)
// from `table` as `settings` choose, and shows the page. Returns the problem
// that stopped it, if any; cells rounded to fit are told in a message.
std::optional<exchange::ExchangeProblem> importIntoDataEntry(Shell& shell, const exchange::DelimitedTable& table,
                                                             const exchange::ImportSettings& settings);

} // namespace quivela::gui
