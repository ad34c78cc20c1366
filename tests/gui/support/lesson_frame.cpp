/*
 * Starts the real main window with a modal hook that answers dialogs without showing them. Notice
 * windows are recorded as their two lines and accepted; for message boxes the text is recorded and
 * the box is answered with OK or No, as answer_ says. start() must run before the other members,
 * and stop() releases everything in reverse. command() triggers a named menu action, typeMotion()
 * fills and confirms the data-entry grid, and snapshot() saves a picture of the window on request.
 */
#include "support/lesson_frame.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "gui/shell/modal.h"
#include "gui/shell/notice_window.h"
#include "texts/texts.h"

namespace quivela::test {

void LessonFrame::start()
{
    // The settings file is read and written in the current folder.
    folder_ = std::make_unique<TemporaryCurrentFolder>();
    messages_.clear();
    questions_.clear();
    whileAsking_ = {};
    gui::setModalHook([this](QDialog& dialog) -> std::optional<int> {
        if (auto* message = qobject_cast<gui::NoticeWindow*>(&dialog)) {
            messages_ << message->firstLine->text() + " | " + message->secondLine->text();
            return QDialog::Accepted;
        }
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            questions_ << box->text();
            // This runs before the answer, so the test can look at the windows while the box is
            // still open.
            if (whileAsking_) {
                whileAsking_();
            }
            for (QAbstractButton* button : box->buttons()) {
                // Buttons are matched by their exact English text. A box without a matching button
                // falls through to std::nullopt, like any other dialog.
                if (button->text() == (answer_ ? "OK" : "No")) {
                    button->click();
                    return dialog.result();
                }
            }
        }
        return std::nullopt;
    });
    lab_ = std::make_unique<Lab>();
    trot_ = std::make_unique<gui::MainWindow>(*lab_);
    trot_->show();
    trot_->endSplash();
    trot_->switchLanguage(English);
}

void LessonFrame::stop()
{
    // The main window was built on *lab_, so it goes first. The folder goes last, which restores
    // the previous current folder.
    trot_.reset();
    lab_.reset();
    gui::setModalHook({});
    folder_.reset();
}

void LessonFrame::command(const char* name)
{
    auto* action = trot_->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action != nullptr, name);
    QVERIFY2(action->isEnabled(), name);
    action->trigger();
    // Pending events are processed so the command's effects are complete when this returns.
    QCoreApplication::processEvents();
}

void LessonFrame::snapshot(const QString& name)
{
    const QByteArray folder = qgetenv("QUIVELA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        trot_->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
}

void LessonFrame::typeMotion(const QStringList& positions)
{
    QWidget* entry = window(WindowDataEntry);
    QVERIFY(entry != nullptr);
    auto* grid = entry->findChild<QTableWidget*>(QStringLiteral("disgriglia"));
    QVERIFY(grid != nullptr);
    for (int row = 0; row < positions.size(); ++row) {
        // Items are set in column 0 from row 0, and the grid takes ownership of each new item.
        grid->setItem(row, 0, new QTableWidgetItem(positions[row]));
    }
    auto* ok = entry->findChild<QPushButton*>(QStringLiteral("dati"));
    QVERIFY(ok != nullptr);
    ok->click();
}

} // namespace quivela::test
