#pragma once
// The data-entry window: measurement errors, time law, manual data and the
// in-memory motions, on four tabbed pages. The rules live in the core; the
// window shows what the pages hold and passes each click on.
#include "gui/shell/tool_window.h"
#include "motion/manual_entry.h"
#include "motion/refusal.h"
#include "texts/texts.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace quivela::gui {

class EntryGrid;
class EntrySpinBox;

class DataEntryWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit DataEntryWindow(Shell& shell, QWidget* parent = nullptr);

    // The title bar's help button opens the topic of the page on show.
    std::optional<HelpTopic> titleBarHelp() const override;

    // The pages as the window holds them now, typed texts included.
    EntryPages enteredPages();
    // Pages filled from outside (an import): the window shows them on the data
    // page as if typed there, in the units they give; its OK confirms them.
    void showImportedPages(const EntryPages& pages);

    static constexpr int kClientWidth = 607;
    static constexpr int kClientHeight = 378;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter that no control takes presses the page's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The page's controls for one measured quantity.
    struct ErrorControls {
        QGroupBox* radioBox = nullptr;
        QButtonGroup* modes = nullptr;
        QGroupBox* fieldBox = nullptr;
        QLabel* absoluteLabel = nullptr;
        QLineEdit* absolute = nullptr;
        QLabel* percentLabel = nullptr;
        QLineEdit* percent = nullptr;
    };

    QWidget* buildErrorPage();
    QWidget* buildLawPage();
    QWidget* buildDataPage();
    QWidget* buildMemoryPage();
    void buildErrorControls(QWidget* page, Measured what, int top);
    QPushButton* helpButton(QWidget* page, HelpTopic topic, int x, int y);
    QString caption(const TriText& text);

    ErrorControls& controls(Measured what) { return what == Measured::positions ? positionControls_ : timeControls_; }
    // The pages' state from the controls, and back.
    void readPages();
    void showPages();
    void showGrids();
    void applyEnabling(Measured what);
    void setFieldsBold(bool bold);
    void showRefusal(const Refusal& refusal);
    // After a confirmation: the pages as the record left them, then its refusal
    // or the grids in bold.
    void confirmationDone(const std::optional<Refusal>& refusal);

    void errorModeClick(Measured what, int mode);
    void applyErrors(); // erroreClick
    void changeUnits(int index); // siChange
    void applyUnits();
    // Ctrl+V of a block of cells from a spreadsheet into a grid of the data page.
    void pasteBlock(Measured what, int column, int row, const QString& text);
    // The error modes and the interval mode the pages now hold, on the controls.
    void takePastedChoices();
    void confirmTimeLaw(); // formulaClick
    void changeRowCount(int rows); // pnumdatiClick
    void applyIntervals(); // intervalliClick
    void confirmManualData(); // datiClick
    void storeInMemory(); // memorizzaClick
    void recallFromMemory(); // richiamaClick
    void pageEnter(int page);

    EntryPages pages_;
    bool syncing_ = false;

    QTabWidget* tabs_ = nullptr;
    ErrorControls positionControls_;
    ErrorControls timeControls_;
    EntryGrid* lawGrid_ = nullptr;
    QComboBox* units_ = nullptr;
    EntrySpinBox* lawPositions_ = nullptr;
    EntryGrid* positionGrid_ = nullptr;
    EntryGrid* timeGrid_ = nullptr;
    EntrySpinBox* rows_ = nullptr;
    QButtonGroup* intervals_ = nullptr;
    QLineEdit* deltaT_ = nullptr;
    QPushButton* deltaTButton_ = nullptr;
    EntrySpinBox* storeSlot_ = nullptr;
    EntrySpinBox* recallSlot_ = nullptr;
    QLabel* occupied_ = nullptr;
};

} // namespace quivela::gui
