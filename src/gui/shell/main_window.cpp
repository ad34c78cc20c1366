/*
 * Runs the program's main frame. It starts frameless with a splash and, when the splash ends,
 * becomes a titled, maximized window holding an MDI area, the menu bar, a status bar with a clock,
 * and a rail picture behind the tool windows. The lab record receives the screen size, the
 * language, the saved settings and the bar metrics here, and the shared images and scenes live
 * here, addressed one-based. A single-shot timer, re-armed after each timeout, updates the clock
 * only while no tool window is open. The printer is made on first use and renewed when a failed
 * start left it stuck; help, messages and questions go out in the lab's language.
 */
#include "gui/shell/main_window.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QWhatsThis>

#include "errors.h"
#include "files/file_messages.h"
#include "files/settings_file.h"
#include "gui/entry/file_commands.h"
#include "gui/help/help_window.h"
#include "gui/shell/application.h"
#include "gui/shell/language.h"
#include "gui/shell/menu_entries.h"
#include "gui/shell/message_boxes.h"
#include "gui/shell/modal.h"
#include "gui/shell/pictures.h"
#include "gui/shell/qt_text.h"
#include "gui/shell/splash.h"
#include "gui/shell/window_host.h"
#include "motion/numbers.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

namespace {

// The current time in the locale's long time format, without the time zone.
QString clockText()
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Removes every 't' from the format, which drops the time-zone field, and trimming drops the
    // blank left behind: "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QLatin1Char('t'));
    return locale.toString(QTime::currentTime(), format.trimmed());
}

std::unique_ptr<QPrinter> renewedPrinter(const QPrinter& old)
{
    // Copies the old printer's choices into a new high-resolution printer: the printer name for
    // native output, otherwise the output format, and then the remaining settings one by one.
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (old.outputFormat() == QPrinter::NativeFormat) {
        fresh->setPrinterName(old.printerName());
    } else {
        fresh->setOutputFormat(old.outputFormat());
    }
    if (!old.outputFileName().isEmpty()) { // an empty name would switch to the system's printer
        fresh->setOutputFileName(old.outputFileName());
    }
    fresh->setPageLayout(old.pageLayout());
    fresh->setResolution(old.resolution());
    fresh->setColorMode(old.colorMode());
    fresh->setCopyCount(old.copyCount());
    fresh->setCollateCopies(old.collateCopies());
    fresh->setDuplex(old.duplex());
    fresh->setPageOrder(old.pageOrder());
    fresh->setFullPage(old.fullPage());
    fresh->setPrintRange(old.printRange());
    fresh->setFromTo(old.fromPage(), old.toPage());
    fresh->setDocName(old.docName());
    fresh->setCreator(old.creator());
    return fresh;
}

QPalette backgroundPalette(const QPalette& base, const QColor& colour)
{
    QPalette palette = base;
    palette.setColor(QPalette::Window, colour);
    return palette;
}

} // namespace

MainWindow::MainWindow(Lab& lab, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint), lab_(lab),
      windows_(new WindowHost(*this, this, [this] { clockTick(); }))
{
    setObjectName(QStringLiteral("Trot"));
    setWindowIcon(programIcon());
    QApplication::setWindowIcon(windowIcon()); // the tool windows' frames show it too
    setWindowTitle(toQString(pick(texts::kTitles[texts::TitleProgram], lab_.language)));

    lab_.showCurrent = {true, true, true};

    const QScreen* where = QGuiApplication::primaryScreen();
    // Without a primary screen, the splash size stands in for the screen size, so the window is
    // placed at 0,0.
    const QSize screenSize = where != nullptr ? where->geometry().size() : QSize(kSplashWidth, kSplashHeight);
    lab_.screenWidth = screenSize.width();
    lab_.screenHeight = screenSize.height();
    // Centred horizontally, and placed 5/12 of the free height down, a little above the middle: a
    // free height of 780 gives 780 * 5 / 12 = 325.
    setGeometry((lab_.screenWidth - kSplashWidth) / 2, (lab_.screenHeight - kSplashHeight) * 5 / 12, kSplashWidth,
                kSplashHeight);

    // The graphs' print copies are drawn white on black: their images start black.
    for (std::size_t i = 0; i < sharedBitmaps_.size(); ++i) {
        sharedBitmaps_[i] = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        // Images at one-based positions from ImagePrintPositionGraph on start black; the ones
        // before start white.
        sharedBitmaps_[i].fill(static_cast<int>(i) + 1 >= ImagePrintPositionGraph ? Qt::black : Qt::white);
    }

    lab_.windowAvailable.fill(1);
    // The language comes from the locale first, because it chooses the name of the settings file
    // that is loaded next.
    lab_.language = languageFromLocale(QLocale());
    files::loadSettings(lab_, files::settingsFileName(lab_.language));

    // A dark blue background shows behind the splash; endSplash restores the application palette.
    setPalette(backgroundPalette(palette(), QColor(0, 0, 160)));
    setAutoFillBackground(true);
    splash_ = new Splash(this, [this] { endSplash(); });
    setCentralWidget(splash_);
}

MainWindow::~MainWindow()
{
    // Tool windows give their flag back through this shell: they go while it is whole.
    if (mdi_ != nullptr) {
        // Deleting the subwindows here runs their destructors while this window's members still
        // exist, before Qt deletes the remaining children.
        qDeleteAll(mdi_->findChildren<QMdiSubWindow*>());
    }
    // help_ is null if the help window was never opened or is already gone; deleting null does
    // nothing.
    delete help_.data();
}

void MainWindow::endSplash()
{
    // A second call does nothing, because splash_ is cleared below once the frame is built.
    if (splash_ == nullptr) {
        return;
    }
    splash_->stop();

    // Hidden before the flags change, since setWindowFlags hides the widget anyway; showMaximized
    // brings the window back with its title bar.
    hide();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setPalette(QApplication::palette()); // black is the frame's client area only

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdi"));
    mdi_->setBackground(Qt::black);
    windows_->attach(mdi_);
    setCentralWidget(mdi_); // the splash picture goes with it
    splash_ = nullptr;

    railPicture_ = railPicture();
    // The picture label is a child of the MDI viewport and lets mouse events pass through. The
    // viewport's resize events come to eventFilter, which lays the picture out again.
    railLabel_ = new QLabel(mdi_->viewport());
    railLabel_->setObjectName(QStringLiteral("Imrotaia"));
    railLabel_->setAlignment(Qt::AlignCenter);
    railLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    railLabel_->hide();
    mdi_->viewport()->installEventFilter(this);

    buildMenuBar(*this);
    // The Window menu is found by its object name, so buildMenuBar must run before this line.
    windows_->setWindowMenu(menuBar()->findChild<QMenu*>(QStringLiteral("Finestre1")));

    const int h = QFontMetrics(font()).height();
    // The heights follow the font: a font height of 16 gives a bar of 32, a control height of 20
    // and an inset of (32 - 20) / 2 = 6.
    lab_.barHeight = 2 * h;
    lab_.controlHeight = h + 4;
    lab_.controlInset = (lab_.barHeight - lab_.controlHeight) / 2;

    applyCaptions();
    buildStatusBar();

    const QRect area = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    setGeometry(area); // a frame without a window manager fills the screen too
    // Puts the mouse pointer at the horizontal middle of the free area, a tenth of the way down.
    QCursor::setPos(screen(), area.left() + area.width() / 2, area.top() + area.height() / 10);

    statusBar()->show();
    railLabel_->show();
    showMaximized();
    layoutBackground();

    // The timer is single-shot and scheduleClock re-arms it after each timeout, so every wait is
    // worked out again from the current millisecond. The re-arm sits outside the guard, so a
    // failing tick does not stop the clock.
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("Timer2"));
    clockTimer_->setSingleShot(true);
    clockTimer_->setTimerType(Qt::PreciseTimer);
    connect(clockTimer_, &QTimer::timeout, this, [this] {
        guarded(this, [this] { clockTick(); });
        scheduleClock();
    });
    // The first tick shows the clock at once instead of a second later.
    clockTick();
    scheduleClock();

    if (!fileToLoad_.isEmpty()) {
        // Once the frame shows, so that the tables or the load's message come over it.
        QTimer::singleShot(0, this, [this, path = std::exchange(fileToLoad_, QString())] {
            guarded(this, [this, &path] {
                hideBackground();
                loadMotionFromFile(*this, path);
            });
        });
    }
}

void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("barrastato"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(lab_.barHeight);
    statusText_ = new QLabel(bar);
    statusText_->setObjectName(QStringLiteral("panel1"));
    statusText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    clock_ = new QLabel(bar);
    clock_->setObjectName(QStringLiteral("panel2"));
    bar->addWidget(statusText_);
    // The clock takes the stretch; resizeEvent narrows the status text to leave it room.
    bar->addWidget(clock_, 1);
    bar->hide();
}

void MainWindow::applyCaptions()
{
    const QString title = toQString(pick(texts::kTitles[texts::TitleProgram], lab_.language));
    // No display name: the window system would append it to every title.
    setWindowTitle(title);
    // Qt's own texts are switched together with the captions, so the file and print dialogs follow
    // a change of language.
    useQtTranslations(lab_.language);
    for (const auto& entry : texts::kMenuCaptions) {
        // Menu entries are found by object name; an entry with no matching action is skipped.
        if (auto* item = findChild<QAction*>(toQString(entry.item))) {
            item->setText(toQString(pick(entry.caption, lab_.language)));
        }
    }
}

void MainWindow::switchLanguage(std::uint8_t language)
{
    lab_.language = language;
    // Open tool windows are closed first; here only the title and the menu are relabelled.
    closeAll();
    applyCaptions();
}

void MainWindow::showMessage(const std::string& first, const std::string& second)
{
    // Each line is cut to kMessageLineCapacity; showMessageFull takes its lines as given.
    showMessageFull(cutText(first, kMessageLineCapacity), cutText(second, kMessageLineCapacity));
}

void MainWindow::showMessageFull(const std::string& first, const std::string& second)
{
    // Nothing is shown while the window host is quiet.
    if (!windows_->quiet()) {
        showNotice(this, lab_.language, first, second);
    }
}

void MainWindow::showFitError() { showFitErrorBox(this, lab_.language); }

bool MainWindow::ask(const std::string& question, const QPoint* topLeft, AnswerOrder order)
{
    return askOkOrNo(this, lab_.language, question, topLeft, order);
}

QPrinter& MainWindow::printer()
{
    if (printer_ == nullptr) {
        // Created lazily, in high resolution, the first time it is needed.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    } else if (!printer_->paintingActive() && printer_->printerState() != QPrinter::Idle) {
        // A print that could not start leaves the printer "active" for good, and
        // then it takes no setup and prints nothing: one with the same choices
        // takes its place.
        printer_ = renewedPrinter(*printer_);
    }
    return *printer_;
}

void MainWindow::runPrinterSetup()
{
    // The setup dialog edits the printer in place, and printer() may first replace a stuck printer
    // with a renewed one.
    QPrintDialog dialog(&printer(), this);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    runModal(dialog);
}

QImage& MainWindow::sharedBitmap(int index)
{
    // Indexes are one-based, so 1 maps to element 0; index 0, or any index past the end of the
    // array, throws RangeError.
    if (index < 1 || index > static_cast<int>(sharedBitmaps_.size())) {
        throw RangeError("shared image " + std::to_string(index) + " outside 1..11");
    }
    return sharedBitmaps_[static_cast<std::size_t>(index - 1)];
}

Scene& MainWindow::sharedScene(int index)
{
    // The same one-based range check as in sharedBitmap.
    if (index < 1 || index > static_cast<int>(sharedScenes_.size())) {
        throw RangeError("shared image " + std::to_string(index) + " outside 1..11");
    }
    return sharedScenes_[static_cast<std::size_t>(index - 1)];
}

void MainWindow::openHelp(HelpTopic topic)
{
    // The help window is created once and reused; if it has been deleted, help_ is null and the
    // next call builds a new one.
    if (help_ == nullptr) {
        help_ = new HelpWindow(this);
        // A window of its own opens where the window system puts it, which may
        // be over the menu: in the middle of the frame's client area instead.
        if (mdi_ != nullptr) {
            const QWidget* viewport = mdi_->viewport();
            const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
            // Shrunk to fit the client area before it is centred, so it never extends beyond that
            // area.
            help_->resize(help_->size().boundedTo(area.size()));
            help_->move(area.center() - QPoint(help_->width() / 2, help_->height() / 2));
        }
    }
    help_->showTopic(lab_.language, topic);
}

void MainWindow::openOrRaise(WindowKind kind) { windows_->openOrRaise(kind); }

QWidget* MainWindow::toolWindow(WindowKind kind) { return windows_->toolWindow(kind); }

void MainWindow::setToolWindowFactory(ToolWindowFactory factory) { windows_->setFactory(std::move(factory)); }

void MainWindow::closeAll() { windows_->closeAll(); }

void MainWindow::hideBackground()
{
    if (railLabel_ != nullptr) {
        railLabel_->hide();
    }
}

void MainWindow::clockTick()
{
    // Before the splash ends, or while any tool window is open, the tick does nothing: the clock
    // and the picture appear only over an empty frame.
    if (mdi_ == nullptr || !windows_->noneOpen()) {
        return;
    }
    statusBar()->show();
    clock_->setText(clockText());
    railLabel_->show();
}

void MainWindow::scheduleClock()
{
    // Wake just after the next whole second, so the seconds change on time.
    const int untilNextSecond = 1000 - QTime::currentTime().msec();
    // At 12:00:00.750 this waits 250 + 2 = 252 ms and wakes at 12:00:01.002, just past the change
    // of second.
    clockTimer_->start(untilNextSecond + 2);
}

void MainWindow::layoutBackground()
{
    if (railLabel_ == nullptr) {
        return;
    }
    // The client area less 4 pixels wide, and down to one pixel above the status bar.
    const QSize area = mdi_->viewport()->size();
    // A viewport of 1000 by 700 gives a label of 996 by 699; the max keeps both sizes from going
    // negative.
    railLabel_->setGeometry(0, 0, std::max(0, area.width() - 4), std::max(0, area.height() - 1));
    const QSize room = railLabel_->size();
    // The picture is only ever shrunk, keeping its proportions, and never enlarged.
    if (railPicture_.width() > room.width() || railPicture_.height() > room.height()) {
        railLabel_->setPixmap(railPicture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        railLabel_->setPixmap(railPicture_);
    }
    // Lowered so that the tool windows stay above it.
    railLabel_->lower();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The save runs guarded, so a failure is reported and the window still closes; a refused save
    // is shown as the settings-not-kept message.
    guarded(this, [this] {
        const std::string name = files::settingsFileName(lab_.language);
        const files::SettingsSave save = files::saveSettingsIfChanged(lab_, name);
        if (save.refused != files::FileCause::None) {
            const files::MessageLines lines = files::settingsNotKeptMessage(name, save.refused, lab_.language);
            showMessageFull(lines.first, lines.second);
        }
    });
    if (help_ != nullptr) {
        // The help window is closed along with the frame.
        help_->close();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (statusText_ != nullptr) {
        // Leaves the width of "aa/aa/aaa" for the clock; the status text takes the rest, and never
        // less than zero.
        const int reserved = QFontMetrics(statusText_->font()).horizontalAdvance(QStringLiteral("aa/aa/aaa"));
        statusText_->setFixedWidth(std::max(0, width() - reserved));
    }
}

bool MainWindow::event(QEvent* event)
{
    // A child window's help button in its title bar asks for the help mode of
    // every top-level window; this one opens the active child's topic at once,
    // as the dialogs' help buttons do. A modal dialog's own button is its own.
    if (event->type() == QEvent::EnterWhatsThisMode && QApplication::activeModalWidget() == nullptr) {
        const ToolWindow* window = windows_->activeToolWindow();
        // With no active tool window, or no title-bar topic, the event falls through to the normal
        // handling.
        if (const std::optional<HelpTopic> topic = window != nullptr ? window->titleBarHelp() : std::nullopt) {
            QWhatsThis::leaveWhatsThisMode();
            guarded(this, [this, topic] { openHelp(*topic); });
            return true;
        }
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A resize of the viewport lays the picture out again, and the event still goes on to the base
    // filter.
    if (mdi_ != nullptr && watched == mdi_->viewport() && event->type() == QEvent::Resize) {
        layoutBackground();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        const QAction* item = nullptr;
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            item = menu->activeAction();
        } else if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
            item = bar->activeAction();
        }
        if (item != nullptr) {
            // F1 over a highlighted menu item opens the topic stored as an integer in that
            // action's data, and the key is consumed.
            const auto topic = static_cast<HelpTopic>(item->data().toInt());
            guarded(this, [this, topic] { openHelp(topic); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quivela::gui
