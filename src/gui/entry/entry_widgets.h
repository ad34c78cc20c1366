#pragma once
// Controls of the data-entry window: an up-down spinner with its number field,
// and the text grids of the manual-data and time-law pages.
#include <QSpinBox>
#include <QTableWidget>

#include <string>
#include <string_view>

class QLabel;
class QPushButton;

namespace quivela::gui {

// A spinner whose number field has a name of its own. A number typed into the
// field outside the range is held to the range; with acceleration on, holding
// an arrow steps by 1 for nine clicks, then by 2, then by 5 from the 20th click,
// and releasing the mouse (or a key) starts again at 1. The wheel steps by 1.
class EntrySpinBox : public QSpinBox {
    Q_OBJECT
public:
    EntrySpinBox(const QString& spinnerName, const QString& fieldName, int minimum, int maximum, int start,
                 QWidget* parent);

    QLineEdit* field() const { return lineEdit(); }
    void setAccelerating(bool on) { accelerating_ = on; }
    void resetClicks() { clicks_ = 0; }
    // The typed number taken as the spinner's position, held to the range.
    int committedValue();

    void stepBy(int steps) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    bool accelerating_ = false;
    int clicks_ = 0;
};

// A grid of typed texts: a header row, row numbers, editors that open on the
// current cell.
class EntryGrid : public QTableWidget {
    Q_OBJECT
public:
    EntryGrid(const QString& name, int columns, QWidget* parent);

    // Takes the text of the editor still open, if any, into its cell.
    void commitEdits();
    // The text of data column `column` (1-based) in data row `row` (1-based).
    std::string cellText(int column, int row) const;
    void setCellText(int column, int row, const std::string& text);
    void setBold(bool bold);
    // Grid lines two pixels wide instead of one.
    void setWideGridLines();

signals:
    // Ctrl+V with a block of cells (more than one line, or tabs) on the
    // clipboard, at data column `column` and data row `row` of the current cell.
    // A single text is pasted into the cell's editor as usual.
    void blockPasted(int column, int row, const QString& text);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pasteBlock(QKeyEvent* event);
};

std::string utf8(const QString& text);

// Widgets placed at fixed positions on a page.
QLabel* placeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height);
QPushButton* placeButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int width,
                         int height);

} // namespace quivela::gui
