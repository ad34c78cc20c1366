#pragma once
// The guide: the user guide's HTML pages in a viewer with back and forward.
#include <QCoreApplication>
#include <QString>

#include "gui/shell/tool_window.h"

class QTextBrowser;
class QToolBar;
class QToolButton;

namespace quivela::gui {

class GuideWindow : public ToolWindow {
    Q_OBJECT
public:
    // Opens the start page of the language in force, looked for in `folder`
    // (the folder of the program file unless a test gives another).
    explicit GuideWindow(Shell& shell, const QString& folder = QCoreApplication::applicationDirPath(),
                    QWidget* parent = nullptr);

    // The start page of `language` in `folder`.
    static QString startPage(const QString& folder, int language);

    void goBack(); // indietroClick
    void goForward(); // avantiClick
    // The viewer tells when going forward (1) or back (2) becomes possible or
    // not; any other command is ignored.
    void commandStateChanged(int command, bool enabled); // htmlCommandStateChange

private:
    QToolButton* backButton_ = nullptr;
    QToolButton* forwardButton_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

} // namespace quivela::gui
