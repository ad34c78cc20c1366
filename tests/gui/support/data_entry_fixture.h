#pragma once
// A data-entry window opened through a test shell, and ways to type into its grids.
#include <cstdint>
#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "lab.h"
#include "support/test_shell.h"
#include "texts/texts.h"

namespace quivela::test {

// A data-entry window opened through the shell, as the menu opens it.
struct Opened {
    std::unique_ptr<TestShell> shell = std::make_unique<TestShell>();
    QWidget* window = nullptr;

    explicit Opened(int language = Italian)
    {
        shell->lab().language = static_cast<std::uint8_t>(language);
        shell->lab().screenWidth = 1024;
        shell->openOrRaise(WindowDataEntry);
        window = shell->toolWindow(WindowDataEntry);
    }

    template <typename T> T* get(const char* name) const
    {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr) {
            qFatal("no control named %s", name);
        }
        return child;
    }
    QTableWidget* grid(const char* name) const { return get<QTableWidget>(name); }
    // Brings the page that holds `control` to the front, as a user would.
    void showPageOf(QWidget* control) const
    {
        auto* tabs = get<QTabWidget>("PageControl1");
        for (QWidget* w = control; w != nullptr; w = w->parentWidget()) {
            if (tabs->indexOf(w) >= 0) {
                tabs->setCurrentWidget(w);
                return;
            }
        }
    }
    void click(const char* name) const
    {
        auto* button = get<QPushButton>(name);
        showPageOf(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void choose(const char* group, int item) const
    {
        auto* radio = get<QRadioButton>((QString::fromLatin1(group) + QString::number(item)).toLatin1().constData());
        showPageOf(radio);
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2)); // on its circle
    }
    MotionRecord& motion() const { return shell->lab().motion; }
    const test::ShownMessage& lastMessage() const { return shell->messages.back(); }
};

inline QString cell(QTableWidget* grid, int column, int row)
{
    const QTableWidgetItem* item = grid->item(row - 1, column - 1);
    return item == nullptr ? QString() : item->text();
}

inline void setCell(QTableWidget* grid, int column, int row, const QString& text)
{
    grid->item(row - 1, column - 1)->setText(text);
}

// Types into a cell through its editor and leaves the editor open.
inline void typeInto(const Opened& w, QTableWidget* grid, int column, int row, const QString& text)
{
    w.showPageOf(grid);
    grid->setCurrentCell(row - 1, column - 1);
    // The editor opens on the current cell (the one closed before waits to be deleted).
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

inline void typePositions(const Opened& w, const QStringList& positions)
{
    for (int i = 0; i < positions.size(); ++i) {
        setCell(w.grid("disgriglia"), 1, i + 1, positions[i]);
    }
}

inline const QStringList kSquares{"0", "1", "4", "9", "16", "25", "36", "49"};

} // namespace quivela::test
