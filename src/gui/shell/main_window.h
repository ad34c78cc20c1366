#pragma once
// The main window: the splash, then the black multiple-document frame with the
// menu, the clock and the rail picture behind the tool windows. It is the shell
// every tool window talks to; the windows themselves live in its WindowHost.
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
#include "shared_images.h"

class QLabel;
class QMdiArea;
class QTimer;

namespace quivela::gui {

class HelpWindow;
class Splash;
class WindowHost;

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
    Scene& sharedScene(int index) override;
    void openHelp(HelpTopic topic) override;
    void hideBackground() override;
    void openOrRaise(WindowKind kind) override;
    QWidget* toolWindow(WindowKind kind) override;

    // Ends the splash now (its timers call this after their ticks): the frame is
    // maximised, the menu shows in the language in force and the clock starts.
    void endSplash();
    bool isSplashRunning() const { return splash_ != nullptr; }
    // A motion file named on the command line: loaded as File → Load does once the splash ends.
    void loadAfterSplash(const QString& path) { fileToLoad_ = path; }

    WindowHost& windows() { return *windows_; }
    // Closes every tool window, then shows the clock and the rail picture at once.
    void closeAll();
    // The language commands: every tool window closes, also when the language
    // does not change, and the captions are applied again.
    void switchLanguage(std::uint8_t language);
    void runPrinterSetup();

    // Where tool windows come from (createToolWindow unless a test replaces it).
    using ToolWindowFactory = std::function<ToolWindow*(WindowKind, Shell&)>;
    void setToolWindowFactory(ToolWindowFactory factory);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStatusBar();
    void applyCaptions();
    void clockTick();
    void scheduleClock();
    void layoutBackground();

    Lab& lab_;
    std::unique_ptr<QPrinter> printer_; // made at the first print or printer setup
    std::array<QImage, kSharedImages> sharedBitmaps_; // image n at n - 1
    std::array<Scene, kSharedImages> sharedScenes_;
    WindowHost* windows_ = nullptr;
    QString fileToLoad_;
    Splash* splash_ = nullptr;

    QMdiArea* mdi_ = nullptr;
    QLabel* railLabel_ = nullptr;   // "Imrotaia"
    QLabel* statusText_ = nullptr;  // "panel1"
    QLabel* clock_ = nullptr;       // "panel2"
    QTimer* clockTimer_ = nullptr;  // "Timer2"
    QPixmap railPicture_;
    QPointer<HelpWindow> help_;
};

} // namespace quivela::gui
