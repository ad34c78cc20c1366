#pragma once
// The main window: a two-picture splash, then the black multiple-document frame
// with the menu, the clock and the rail picture behind the tool windows.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

#include "gui/shell/shell.h"
#include "gui/shell/tool_window.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;

namespace quivela::gui {

class HelpWindow;

class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT
public:
    // Runs the creation steps: language from the default locale, the settings
    // file of the current directory, the shared images, the pointer "destra" and
    // the splash, whose timers start at once.
    explicit MainWindow(Lab& lab, QWidget* parent = nullptr);
    ~MainWindow() override;

    Lab& lab() override { return lab_; }
    void showMessage(const std::string& first, const std::string& second) override;
    void showMessageFull(const std::string& first, const std::string& second) override;
    void showFitError() override;
    bool ask(const std::string& question, const QPoint* topLeft = nullptr,
             AnswerOrder order = AnswerOrder::OkNo) override;
    QPrinter& printer() override;
    QImage& sharedBitmap(int index) override;
    void openHelp(int context) override;
    void hideBackground() override;
    void openOrRaise(WindowKind kind) override;
    QWidget* toolWindow(WindowKind kind) override;

    // Ends the splash now (its timers call this after their ticks): the frame is
    // maximised, the menu shows in the language in force and the clock starts.
    void endSplash();
    bool isSplashRunning() const { return splash_ != nullptr; }
    // A motion file named on the command line: loaded as File → Load does once the splash ends.
    void loadAfterSplash(const QString& path) { fileToLoad_ = path; }

    // Closes every tool window, then shows the clock and the rail picture at once.
    void closeAll();
    // The language commands: every tool window closes, also when the language
    // does not change, and the captions are applied again.
    void switchLanguage(std::uint8_t language);

    // Where tool windows come from (createToolWindow unless a test replaces it).
    using ToolWindowFactory = std::function<ToolWindow*(WindowKind, Shell&)>;
    void setToolWindowFactory(ToolWindowFactory factory) { factory_ = std::move(factory); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void splashTick();
    void buildMenus();
    void buildStatusBar();
    void applyCaptions();
    void clockTick();
    void scheduleClock();
    void layoutBackground();
    void updateWindowList();
    void arrangeIcons();
    void cascade();
    void subWindowActivated(QMdiSubWindow* frame);
    void keepKeyboard(QMdiSubWindow* frame);
    void runPrinterSetup();
    QMenu* addSubmenu(QWidget* container, const char* name, int helpContext);
    QAction* addCommand(QWidget* container, const char* name, int helpContext, int glyphIndex,
                        std::function<void()> action);

    Lab& lab_;
    std::unique_ptr<QPrinter> printer_; // made at the first print or printer setup
    std::array<QImage, 11> sharedBitmaps_;
    ToolWindowFactory factory_;
    std::array<QPointer<QMdiSubWindow>, kWindowKinds> frames_{};
    std::array<QSize, kWindowKinds> designSizes_{}; // each frame's size when it opened
    QPointer<QMdiSubWindow> lastActivated_; // the child window activated last
    bool creating_ = false;                 // a tool window is being framed and placed
    bool closingAll_ = false;               // every tool window is being closed
    bool activating_ = false;               // a tool window runs its activation
    bool quietActivation_ = false;          // ... handed on by one that closed itself

    QString fileToLoad_;

    int splashTicks_ = 0;
    QLabel* splash_ = nullptr;
    QTimer* timer3_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;

    QMdiArea* mdi_ = nullptr;
    QLabel* imrotaia_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    QPixmap railPicture_;
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> windowListActions_;
    QPointer<HelpWindow> help_;
};

} // namespace quivela::gui
