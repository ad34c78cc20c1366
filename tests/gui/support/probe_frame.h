#pragma once
// A main window past its splash, in a folder of its own, whose tool windows are
// probes that count their activations.
#include <memory>

#include <QLocale>
#include <QMdiArea>

#include "gui/shell/main_window.h"
#include "gui/shell/modal.h"
#include "gui/shell/tool_window.h"
#include "lab.h"
#include "support/temporary_current_folder.h"

namespace quivela::test {

class ProbeWindow : public gui::ToolWindow {
public:
    ProbeWindow(gui::Shell& shell, WindowKind kind) : ToolWindow(shell, kind)
    {
        setWindowTitle(QStringLiteral("probe %1").arg(int(kind)));
        resize(300 + 10 * int(kind), 200);
    }
    void windowActivated() override { ++activations; }
    int activations = 0;
};

inline bool allAvailable(const Lab& lab)
{
    for (auto flag : lab.windowAvailable) {
        if (flag != 1) {
            return false;
        }
    }
    return true;
}

// Call start() from a test's init() and stop() from its cleanup(): the settings
// file the main window writes lands in a temporary folder.
class ProbeFrame {
protected:
    void start()
    {
        folder_ = std::make_unique<TemporaryCurrentFolder>();
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        lab_ = Lab{};
        created_ = 0;
    }

    void stop()
    {
        gui::setModalHook({});
        folder_.reset();
    }

    std::unique_ptr<gui::MainWindow> runningMainWindow()
    {
        auto window = std::make_unique<gui::MainWindow>(lab_);
        window->setToolWindowFactory([this](WindowKind kind, gui::Shell& shell) -> gui::ToolWindow* {
            ++created_;
            return new ProbeWindow(shell, kind);
        });
        window->show();
        window->endSplash();
        return window;
    }

    static ProbeWindow* probe(gui::MainWindow& window, WindowKind kind)
    {
        return static_cast<ProbeWindow*>(window.toolWindow(kind));
    }
    static QMdiArea* area(gui::MainWindow& window) { return window.findChild<QMdiArea*>(QStringLiteral("mdi")); }

    std::unique_ptr<TemporaryCurrentFolder> folder_;
    Lab lab_;
    int created_ = 0;
};

} // namespace quivela::test
