/*
 * Supplies the data-entry window's own controls and the helpers that place widgets at fixed
 * positions. EntrySpinBox is a QSpinBox that counts arrow clicks between releases to grow its
 * step, accepts only plain digits and clamps a typed number into its range. EntryGrid is a
 * QTableWidget addressed by 1-based data column and row. It watches key presses both on itself and
 * in each cell editor it opens, so Ctrl+V with a multi-cell clipboard becomes the blockPasted
 * signal instead of an ordinary text paste. An optional delegate doubles its grid lines.
 */
#include "gui/entry/entry_widgets.h"
#include "gui/shell/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

namespace quivela::gui {

// QString::toStdString encodes the text as UTF-8.
std::string utf8(const QString& text) { return text.toStdString(); }

QLabel* placeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, height);
    return label;
}

QPushButton* placeButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int width,
                         int height)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, width, height);
    return button;
}

EntrySpinBox::EntrySpinBox(const QString& spinnerName, const QString& fieldName, int minimum, int maximum, int start,
                           QWidget* parent)
    : QSpinBox(parent)
{
    setObjectName(spinnerName);
    // The number field gets an object name of its own, separate from the spinner's, so each can be
    // looked up by name.
    lineEdit()->setObjectName(fieldName);
    setRange(minimum, maximum);
    setValue(start);
    // Without wrapping, stepping past either end stops at that end. With CorrectToNearestValue, an
    // out-of-range entry left in the field is corrected to the nearest bound rather than back to
    // the last valid value.
    setWrapping(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int EntrySpinBox::committedValue()
{
    // interpretText runs the typed text through validate and fixup, so a number still being edited
    // becomes the value: with range 1..50 and 75 typed, the result is 50.
    interpretText();
    return value();
}

void EntrySpinBox::stepBy(int steps)
{
    // Without acceleration each click steps once and no clicks are counted.
    if (!accelerating_) {
        QSpinBox::stepBy(steps);
        return;
    }
    ++clicks_;
    // clicks_ counts steps since the last release: clicks 1–9 step by 1, clicks 10–19 by 2, and
    // from the 20th on by 5. For example, the 12th click of the up arrow adds 2.
    const int step = clicks_ >= 20 ? 5 : (clicks_ >= 10 ? 2 : 1);
    QSpinBox::stepBy(steps * step);
}

void EntrySpinBox::mouseReleaseEvent(QMouseEvent* event)
{
    QSpinBox::mouseReleaseEvent(event);
    resetClicks();
}

void EntrySpinBox::keyReleaseEvent(QKeyEvent* event)
{
    QSpinBox::keyReleaseEvent(event);
    // Auto-repeat sends release events while the key is still held down; only a real release
    // restarts the count, so holding a key also accelerates.
    if (!event->isAutoRepeat()) {
        resetClicks();
    }
}

void EntrySpinBox::wheelEvent(QWheelEvent* event)
{
    // No press and no release: each notch is a click of its own.
    QSpinBox::wheelEvent(event);
    resetClicks();
}

QValidator::State EntrySpinBox::validate(QString& input, int& /*pos*/) const
{
    if (input.isEmpty()) {
        return QValidator::Intermediate;
    }
    // Only ASCII digits are accepted, nine at most, so toInt cannot overflow an int (999999999
    // fits). A sign or any other character is refused outright.
    if (input.size() > 9 || !std::all_of(input.begin(), input.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; })) {
        return QValidator::Invalid;
    }
    const int typed = input.toInt();
    // A number of the right form but out of range is Intermediate, not Invalid, so it can still be
    // typed and is then clamped by fixup.
    return typed >= minimum() && typed <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void EntrySpinBox::fixup(QString& input) const
{
    bool ok = false;
    const int typed = input.toInt(&ok);
    // A number is clamped to the range, so 0 with range 1..100 becomes 1. Text that is not a
    // number, such as an empty field, reverts to the current value.
    input = QString::number(ok ? std::clamp(typed, minimum(), maximum()) : value());
}

namespace {

// Draws a second grid line inside each cell, beside the one the view draws on
// its right and bottom edges.
class WideGridLines : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the item normally, then draws the cell's right and bottom edges in the style's grid
    // colour, beside the line the view draws there.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QWidget* view = option.widget;
        const QStyle* style = view != nullptr ? view->style() : QApplication::style();
        const auto rgb = static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, view));
        painter->save();
        painter->setPen(QColor::fromRgba(rgb));
        const QRect& r = option.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }
};

} // namespace

EntryGrid::EntryGrid(const QString& name, int columns, QWidget* parent) : QTableWidget(0, columns, parent)
{
    setObjectName(name);
    // Any trigger, plain typing included, opens the editor on a cell.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep a fixed 24-pixel height that the user cannot drag; the columns share the width
    // between them.
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void EntryGrid::commitEdits()
{
    // Only the editor open on the current cell: one closed a moment ago (the
    // click on OK took its focus) stays among the viewport's children until it
    // is deleted, and no longer belongs to any cell.
    if (state() == QAbstractItemView::EditingState) {
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
        }
    }
}

std::string EntryGrid::cellText(int column, int row) const
{
    // Converts the 1-based data coordinates to the table's 0-based ones. A cell never filled has
    // no item and reads as an empty string.
    const QTableWidgetItem* cell = item(row - 1, column - 1);
    return cell == nullptr ? std::string() : utf8(cell->text());
}

void EntryGrid::setCellText(int column, int row, const std::string& text)
{
    QTableWidgetItem* cell = item(row - 1, column - 1);
    // A missing item is created. An existing one is rewritten only when its text differs, so cells
    // that have not changed are left untouched.
    if (cell == nullptr) {
        setItem(row - 1, column - 1, new QTableWidgetItem(toQString(text)));
    } else if (utf8(cell->text()) != text) {
        cell->setText(toQString(text));
    }
}

bool EntryGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool editing = QTableWidget::edit(index, trigger, event);
    // Each opened editor gets the grid as its event filter, so Ctrl+V typed inside the editor
    // reaches pasteBlock before the editor pastes it.
    if (QWidget* editor = indexWidget(index)) {
        editor->installEventFilter(this); // a second install only moves it first
    }
    return editing;
}

bool EntryGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A key press that pasteBlock takes is consumed here; every other event goes on as usual.
    if (event->type() == QEvent::KeyPress && pasteBlock(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void EntryGrid::keyPressEvent(QKeyEvent* event)
{
    if (!pasteBlock(event)) {
        QTableWidget::keyPressEvent(event);
    }
}

bool EntryGrid::pasteBlock(QKeyEvent* event)
{
    // A grid that takes no blocks (the time law's) pastes as any text field does.
    if (!event->matches(QKeySequence::Paste) || currentRow() < 0 || currentColumn() < 0 ||
        !isSignalConnected(QMetaMethod::fromSignal(&EntryGrid::blockPasted))) {
        return false;
    }
    const QString text = QGuiApplication::clipboard()->text();
    // A clipboard with neither a line break nor a tab, such as "3.5", is a single text and goes to
    // the editor. "1\t2\n3\t4" is a block.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\t'))) {
        return false;
    }
    // The open editor's text gives way to the block: it must not be written back over it.
    if (QWidget* editor = indexWidget(currentIndex())) {
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // The coordinates are sent 1-based, matching cellText and setCellText.
    emit blockPasted(currentColumn() + 1, currentRow() + 1, text);
    return true;
}

void EntryGrid::setWideGridLines() { setItemDelegate(new WideGridLines(this)); }

void EntryGrid::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

} // namespace quivela::gui
