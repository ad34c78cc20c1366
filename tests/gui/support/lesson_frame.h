#pragma once
// The real main window with the real tool windows, past its splash, in English,
// in a folder of its own; message windows are read and questions answered.
#include <functional>
#include <memory>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "gui/shell/main_window.h"
#include "lab.h"
#include "support/temporary_current_folder.h"

namespace quivela::test {

class LessonFrame {
protected:
    void start();                               // from a test's init()
    void stop();                                // from its cleanup()
    void command(const char* name);             // a menu command, as if chosen
    QWidget* window(WindowKind kind) { return trot_->toolWindow(kind); }
    void typeMotion(const QStringList& positions); // typed on the manual page and confirmed
    void snapshot(const QString& name);         // kept when QUIVELA_SCREENSHOTS names a folder

    std::unique_ptr<TemporaryCurrentFolder> folder_;
    std::unique_ptr<Lab> lab_;
    std::unique_ptr<gui::MainWindow> trot_;
    QStringList messages_;  // "first line | second line" of each message window
    QStringList questions_; // the text of each question asked
    bool answer_ = true;    // OK, else No
    std::function<void()> whileAsking_; // what goes on while a question waits
};

} // namespace quivela::test
