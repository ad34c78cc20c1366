#include "gui/shell/main_window.h"
#include "gui/shell/qt_text.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QWhatsThis>

#include "errors.h"
#include "files/file_messages.h"
#include "files/settings_file.h"
#include "gui/shell/application.h"
#include "gui/shell/dialogs.h"
#include "gui/entry/file_commands.h"
#include "gui/help/help_window.h"
#include "gui/help/info_commands.h"
#include "gui/shell/language.h"
#include "gui/shell/modal.h"
#include "gui/shell/pictures.h"
#include "gui/shell/fit_error_window.h"
#include "gui/shell/notice_window.h"
#include "motion/numbers.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

namespace {

// The splash counts ticks of the system timer the pictures were timed for
// (about 16 ms), so that they stay up for about 0.65 s and 0.4 s.
constexpr int kSplashTickMs = 16;
constexpr int kFirstPictureTicks = 40;
constexpr int kLastSplashTick = 65;


// The current time in the locale's long time format, without the time zone.
QString clockText()
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return locale.toString(QTime::currentTime(), format.trimmed());
}

std::unique_ptr<QPrinter> renewedPrinter(const QPrinter& old)
{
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

// Moves a child window back into an area of `area` pixels wherever it fits.
void moveInside(QWidget& frame, const QSize& area)
{
    frame.move(std::max(0, std::min(frame.x(), area.width() - frame.width())),
               std::max(0, std::min(frame.y(), area.height() - frame.height())));
}

QPalette backgroundPalette(const QPalette& base, const QColor& colour)
{
    QPalette palette = base;
    palette.setColor(QPalette::Window, colour);
    return palette;
}

} // namespace

MainWindow::MainWindow(Lab& lab, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint), lab_(lab), factory_(&createToolWindow)
{
    setObjectName(QStringLiteral("Trot"));
    setWindowIcon(programIcon());
    QApplication::setWindowIcon(windowIcon()); // the tool windows' frames show it too
    setWindowTitle(toQString(pick(texts::kTitles[texts::TitleProgram], lab_.language)));

    lab_.showCurrent = {true, true, true};

    const QScreen* where = QGuiApplication::primaryScreen();
    const QSize screenSize = where != nullptr ? where->geometry().size() : QSize(kSplashWidth, kSplashHeight);
    lab_.screenWidth = screenSize.width();
    lab_.screenHeight = screenSize.height();
    setGeometry((lab_.screenWidth - kSplashWidth) / 2, (lab_.screenHeight - kSplashHeight) * 5 / 12, kSplashWidth,
                kSplashHeight);

    // The graphs' print copies are drawn white on black: their images start black.
    for (std::size_t i = 0; i < sharedBitmaps_.size(); ++i) {
        sharedBitmaps_[i] = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        sharedBitmaps_[i].fill(i >= 8 ? Qt::black : Qt::white);
    }

    lab_.windowAvailable.fill(1);
    lab_.language = languageFromLocale(QLocale());
    files::loadSettings(lab_, files::settingsFileName(lab_.language));

    setPalette(backgroundPalette(palette(), QColor(0, 0, 160)));
    setAutoFillBackground(true);
    splash_ = new QLabel(this);
    splash_->setObjectName(QStringLiteral("splash"));
    splash_->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    splash_->setPixmap(splashPicture(1));
    splash_->setCursor(Qt::BlankCursor);
    setCentralWidget(splash_);

    timer3_ = new QTimer(this);
    timer3_->setObjectName(QStringLiteral("Timer3"));
    timer3_->setInterval(kSplashTickMs);
    connect(timer3_, &QTimer::timeout, this, [this] { guarded(this, [this] { splashTick(); }); });
    timer3_->start();
}

MainWindow::~MainWindow()
{
    // Tool windows give their flag back through this shell: they go while it is whole.
    if (mdi_ != nullptr) {
        qDeleteAll(mdi_->findChildren<QMdiSubWindow*>());
    }
    delete help_.data();
}

void MainWindow::splashTick()
{
    if (splashTicks_ >= 255) {
        throw OverflowError("splash tick counter");
    }
    ++splashTicks_;
    if (timer3_ != nullptr) {
        if (splashTicks_ > kFirstPictureTicks) {
            splash_->setPixmap(splashPicture(2));
            timer3_->deleteLater();
            timer3_ = nullptr;
            timer1_ = new QTimer(this);
            timer1_->setObjectName(QStringLiteral("Timer1"));
            timer1_->setInterval(kSplashTickMs);
            connect(timer1_, &QTimer::timeout, this, [this] { guarded(this, [this] { splashTick(); }); });
            timer1_->start();
        }
    } else if (splashTicks_ > kLastSplashTick) {
        endSplash();
    }
}

void MainWindow::endSplash()
{
    if (splash_ == nullptr) {
        return;
    }
    for (QTimer** timer : {&timer3_, &timer1_}) {
        if (*timer != nullptr) {
            (*timer)->stop();
            (*timer)->deleteLater();
            *timer = nullptr;
        }
    }

    hide();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setPalette(QApplication::palette()); // black is the frame's client area only

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdi"));
    mdi_->setBackground(Qt::black);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) { subWindowActivated(frame); });
    setCentralWidget(mdi_); // the splash picture goes with it
    splash_ = nullptr;

    railPicture_ = railPicture();
    imrotaia_ = new QLabel(mdi_->viewport());
    imrotaia_->setObjectName(QStringLiteral("Imrotaia"));
    imrotaia_->setAlignment(Qt::AlignCenter);
    imrotaia_->setAttribute(Qt::WA_TransparentForMouseEvents);
    imrotaia_->hide();
    mdi_->viewport()->installEventFilter(this);

    buildMenus();

    const int h = QFontMetrics(font()).height();
    lab_.barHeight = 2 * h;
    lab_.controlHeight = h + 4;
    lab_.controlInset = (lab_.barHeight - lab_.controlHeight) / 2;

    applyCaptions();
    buildStatusBar();

    const QRect area = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    setGeometry(area); // a frame without a window manager fills the screen too
    QCursor::setPos(screen(), area.left() + area.width() / 2, area.top() + area.height() / 10);

    statusBar()->show();
    imrotaia_->show();
    showMaximized();
    layoutBackground();

    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setSingleShot(true);
    timer2_->setTimerType(Qt::PreciseTimer);
    connect(timer2_, &QTimer::timeout, this, [this] {
        guarded(this, [this] { clockTick(); });
        scheduleClock();
    });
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

QMenu* MainWindow::addSubmenu(QWidget* container, const char* name, int helpContext)
{
    auto* menu = new QMenu(container);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setData(helpContext);
    menu->installEventFilter(this);
    container->addAction(menu->menuAction());
    return menu;
}

QAction* MainWindow::addCommand(QWidget* container, const char* name, int helpContext, int glyphIndex,
                          std::function<void()> action)
{
    auto* command = new QAction(container);
    command->setObjectName(QString::fromLatin1(name));
    command->setData(helpContext);
    if (glyphIndex >= 0) {
        command->setIcon(glyphIcon(glyphIndex));
    }
    connect(command, &QAction::triggered, this, [this, action = std::move(action)] { guarded(this, action); });
    container->addAction(command);
    return command;
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Menuprin"));
    bar->installEventFilter(this);
    auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); };
    auto opener = [this](WindowKind kind) { return [this, kind] { openOrRaise(kind); }; };
    auto enableFor = [](QAction* command, bool built) { command->setEnabled(built); };

    QMenu* file = addSubmenu(bar, "File1", 0);
    addCommand(file, "PrinterSetup1", 101, -1, [this] { runPrinterSetup(); });
    enableFor(addCommand(file, "Stampaltreimpost", 104, -1, [this] { runPrintSizeDialog(*this, this); }),
              isPrintSizeDialogBuilt());
    separator(file, "N6");
    enableFor(addCommand(file, "Stampa1", 103, 1, opener(WindowPrintPreview)), isToolWindowBuilt(WindowPrintPreview));
    separator(file, "N1");
    QMenu* languages = addSubmenu(file, "Lingua1", 0);
    addCommand(languages, "Francese1", 0, 14, [this] { switchLanguage(French); });
    addCommand(languages, "Inglese1", 0, 15, [this] { switchLanguage(English); });
    addCommand(languages, "Italiano1", 0, 16, [this] { switchLanguage(Italian); });
    enableFor(addCommand(file, "Salvadati1", 105, 17, [this] { saveMotionCommand(*this, this); }),
              areMotionFileCommandsBuilt());
    enableFor(addCommand(file, "Caricadati1", 106, 18, [this] { loadMotionCommand(*this, this); }),
              areMotionFileCommandsBuilt());
    separator(file, "N2");
    addCommand(file, "Uscita1", 102, -1, [this] { close(); });

    enableFor(addCommand(bar, "dati1", 0, -1, opener(WindowDataEntry)), isToolWindowBuilt(WindowDataEntry));
    enableFor(addCommand(bar, "tabelle", 300, -1, opener(WindowTables)), isToolWindowBuilt(WindowTables));
    enableFor(addCommand(bar, "Simulazione1", 800, -1, opener(WindowSimulation)), isToolWindowBuilt(WindowSimulation));

    QMenu* graphs = addSubmenu(bar, "grafici", 0);
    enableFor(addCommand(graphs, "Configurazione1", 404, -1, [this] { runScaleDialog(*this, this); }),
              isScaleDialogBuilt());
    separator(graphs, "N3");
    enableFor(addCommand(graphs, "Spaziotempo1", 401, -1, opener(WindowPositionGraph)),
              isToolWindowBuilt(WindowPositionGraph));
    separator(graphs, "N4");
    enableFor(addCommand(graphs, "Velocittempo2", 402, -1, opener(WindowVelocityGraph)),
              isToolWindowBuilt(WindowVelocityGraph));
    separator(graphs, "N5");
    enableFor(addCommand(graphs, "Accelerazionetempo2", 403, -1, opener(WindowAccelerationGraph)),
              isToolWindowBuilt(WindowAccelerationGraph));

    enableFor(addCommand(bar, "Conclusioni1", 500, -1, opener(WindowConclusions)),
              isToolWindowBuilt(WindowConclusions));
    enableFor(addCommand(bar, "Guida2", 600, -1, opener(WindowGuide)), isToolWindowBuilt(WindowGuide));

    windowMenu_ = addSubmenu(bar, "Finestre1", 700);
    addCommand(windowMenu_, "Tile1", 0, 11, [this] { mdi_->tileSubWindows(); });
    addCommand(windowMenu_, "Cascata1", 0, 9, [this] { cascade(); });
    addCommand(windowMenu_, "Allineaicone1", 0, -1, [this] { arrangeIcons(); });
    addCommand(windowMenu_, "Chiudetutto1", 0, -1, [this] { closeAll(); });
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { updateWindowList(); });

    QMenu* help = addSubmenu(bar, "aiuto", 0);
    addCommand(help, "Guida1", 0, 12, [this] { openHelp(0); });
    separator(help, "N9");
    addCommand(help, "email1", 0, -1, [this] { writeToMaker(*this, this); });
    separator(help, "N8");
    addCommand(help, "KWHomepage1", 0, -1, [this] { openHomePage(*this, this); });
    separator(help, "N7");
    addCommand(help, "Informazioni1", 0, -1, [this] { showAbout(*this, this); });
}

void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("barrastato"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(lab_.barHeight);
    panel1_ = new QLabel(bar);
    panel1_->setObjectName(QStringLiteral("panel1"));
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel2_ = new QLabel(bar);
    panel2_->setObjectName(QStringLiteral("panel2"));
    bar->addWidget(panel1_);
    bar->addWidget(panel2_, 1);
    bar->hide();
}

void MainWindow::applyCaptions()
{
    const QString title = toQString(pick(texts::kTitles[texts::TitleProgram], lab_.language));
    // No display name: the window system would append it to every title.
    setWindowTitle(title);
    useQtTranslations(lab_.language);
    for (const auto& entry : texts::kMenuCaptions) {
        if (auto* item = findChild<QAction*>(toQString(entry.item))) {
            item->setText(toQString(pick(entry.caption, lab_.language)));
        }
    }
}

void MainWindow::switchLanguage(std::uint8_t language)
{
    lab_.language = language;
    closeAll();
    applyCaptions();
}

void MainWindow::showMessage(const std::string& first, const std::string& second)
{
    showMessageFull(cutText(first, kMessageLineCapacity), cutText(second, kMessageLineCapacity));
}

void MainWindow::showMessageFull(const std::string& first, const std::string& second)
{
    if (quietActivation_) {
        return;
    }
    NoticeWindow message(lab_.language, this);
    message.setTexts(QString::fromStdString(first), QString::fromStdString(second));
    runModal(message);
}

void MainWindow::showFitError()
{
    FitErrorWindow error(lab_.language, this);
    runModal(error);
}

bool MainWindow::ask(const std::string& question, const QPoint* topLeft, AnswerOrder order)
{
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("question"));
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(toQString(pick(texts::kTitles[texts::TitleProgram], lab_.language)));
    box.setText(QString::fromStdString(question));
    // One role for both keeps them in the order added on every platform.
    const auto add = [&box](const char* caption) { return box.addButton(QString::fromLatin1(caption), QMessageBox::ActionRole); };
    QPushButton* ok = nullptr;
    QPushButton* no = nullptr;
    if (order == AnswerOrder::OkNo) {
        ok = add("OK");
        no = add("No");
    } else {
        no = add("No");
        ok = add("OK");
    }
    box.setDefaultButton(order == AnswerOrder::OkNo ? ok : no);
    box.setEscapeButton(no);
    if (topLeft != nullptr) {
        box.move(*topLeft);
    }
    runModal(box);
    return box.clickedButton() == ok;
}

QPrinter& MainWindow::printer()
{
    if (printer_ == nullptr) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    } else if (!printer_->paintingActive() && printer_->printerState() != QPrinter::Idle) {
        // A print that could not start leaves the printer "active" for good, and
        // then it takes no setup and prints nothing: one with the same choices
        // takes its place.
        printer_ = renewedPrinter(*printer_);
    }
    return *printer_;
}

QImage& MainWindow::sharedBitmap(int index)
{
    if (index < 1 || index > static_cast<int>(sharedBitmaps_.size())) {
        throw RangeError("shared image " + std::to_string(index) + " outside 1..11");
    }
    return sharedBitmaps_[static_cast<std::size_t>(index - 1)];
}

void MainWindow::openHelp(int context)
{
    if (help_ == nullptr) {
        help_ = new HelpWindow(this);
        // A window of its own opens where the window system puts it, which may
        // be over the menu: in the middle of the frame's client area instead.
        if (mdi_ != nullptr) {
            const QWidget* viewport = mdi_->viewport();
            const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
            help_->resize(help_->size().boundedTo(area.size()));
            help_->move(area.center() - QPoint(help_->width() / 2, help_->height() / 2));
        }
    }
    help_->showTopic(lab_.language, context);
}

void MainWindow::hideBackground()
{
    if (imrotaia_ != nullptr) {
        imrotaia_->hide();
    }
}

void MainWindow::openOrRaise(WindowKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    if (index >= frames_.size()) {
        throw RangeError("window kind " + std::to_string(index));
    }
    if (mdi_ == nullptr) {
        return; // no frame before the splash ends
    }
    if (lab_.windowAvailable[index] == 0) {
        if (QMdiSubWindow* frame = frames_[index]) {
            if (frame->isMinimized()) {
                frame->showNormal();
            }
            mdi_->setActiveSubWindow(frame);
            frame->raise();
            keepKeyboard(frame);
        }
        return;
    }
    lab_.windowAvailable[index] = 0;
    hideBackground();
    ToolWindow* window = nullptr;
    try {
        window = factory_ ? factory_(kind, *this) : nullptr;
    } catch (...) {
        lab_.windowAvailable[index] = 1;
        throw;
    }
    if (window == nullptr) {
        lab_.windowAvailable[index] = 1;
        return;
    }
    const QSize client = window->size();
    auto* frame = new QMdiSubWindow;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWidget(window);
    frame->setWindowIcon(window->windowIcon());
    if (window->titleBarHelp()) {
        frame->setWindowFlags(frame->windowFlags() | Qt::WindowContextHelpButtonHint);
    }
    frames_[index] = frame;
    connect(frame, &QObject::destroyed, this, [this] {
        if (std::all_of(lab_.windowAvailable.begin(), lab_.windowAvailable.end(), [](auto f) { return f == 1; })) {
            guarded(this, [this] { clockTick(); });
        }
    });
    // A window that closes itself (rather than its frame) takes the empty frame along.
    connect(window, &QObject::destroyed, this, [this, guard = QPointer<QMdiSubWindow>(frame)] {
        QTimer::singleShot(0, this, [guard] {
            if (guard != nullptr && guard->widget() == nullptr) {
                guard->close();
            }
        });
    });
    // The window is activated once it has its final size and place, so that what
    // it lays out on activation fits the client area it keeps.
    creating_ = true;
    mdi_->addSubWindow(frame);
    frame->show();
    // Over a maximised window the frame comes up maximised, as it should; its
    // size and place are set while it is normal, so that restoring it gives them.
    const bool maximised = frame->isMaximized();
    if (maximised) {
        frame->showNormal();
    }
    // The frame is laid out once shown: then it can grow by what its borders take.
    if (frame->layout() != nullptr) {
        frame->layout()->activate();
    }
    frame->resize(frame->size() + (client - window->size()));
    // The frame's free-space placement may leave part of the window beyond the
    // visible area.
    moveInside(*frame, mdi_->viewport()->size());
    designSizes_[index] = frame->size();
    if (maximised) {
        frame->showMaximized();
    }
    creating_ = false;
    if (mdi_->activeSubWindow() == frame) {
        subWindowActivated(frame);
        keepKeyboard(frame);
    }
}

void MainWindow::keepKeyboard(QMdiSubWindow* frame)
{
    // The command comes from a menu, which hands the keyboard back to the main
    // window when it closes: it must land in this window, or the window that had
    // it before takes the activation back and comes up over this one. The keyboard
    // goes where the window had it last, else to its first control that takes it.
    QWidget* target = frame->widget() != nullptr ? frame->widget()->focusWidget() : nullptr;
    for (QWidget* next = frame->nextInFocusChain(); target == nullptr && next != frame; next = next->nextInFocusChain()) {
        if (frame->isAncestorOf(next) && next->focusPolicy() != Qt::NoFocus && next->isEnabled() &&
            next->isVisibleTo(frame)) {
            target = next;
        }
    }
    (target != nullptr ? target : frame)->setFocus(Qt::OtherFocusReason);
}

QWidget* MainWindow::toolWindow(WindowKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    if (index >= frames_.size() || frames_[index] == nullptr || lab_.windowAvailable[index] != 0) {
        return nullptr;
    }
    return frames_[index]->widget();
}

void MainWindow::closeAll()
{
    if (mdi_ == nullptr) {
        return;
    }
    {
        // Each close hands the activation to another window that is about to close
        // too: it must not evaluate, ask or complain on its way out.
        const QScopedValueRollback<bool> closing(closingAll_, true);
        for (QMdiSubWindow* frame : mdi_->subWindowList(QMdiArea::CreationOrder)) {
            frame->close();
        }
    }
    clockTick();
}

void MainWindow::clockTick()
{
    if (mdi_ == nullptr ||
        !std::all_of(lab_.windowAvailable.begin(), lab_.windowAvailable.end(), [](auto f) { return f == 1; })) {
        return;
    }
    statusBar()->show();
    panel2_->setText(clockText());
    imrotaia_->show();
}

void MainWindow::scheduleClock()
{
    // Wake just after the next whole second, so the seconds change on time.
    const int untilNextSecond = 1000 - QTime::currentTime().msec();
    timer2_->start(untilNextSecond + 2);
}

void MainWindow::layoutBackground()
{
    if (imrotaia_ == nullptr) {
        return;
    }
    // The client area less 4 pixels wide, and down to one pixel above the status bar.
    const QSize area = mdi_->viewport()->size();
    imrotaia_->setGeometry(0, 0, std::max(0, area.width() - 4), std::max(0, area.height() - 1));
    const QSize room = imrotaia_->size();
    if (railPicture_.width() > room.width() || railPicture_.height() > room.height()) {
        imrotaia_->setPixmap(railPicture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        imrotaia_->setPixmap(railPicture_);
    }
    imrotaia_->lower();
}

void MainWindow::updateWindowList()
{
    for (QAction* entry : windowListActions_) {
        windowMenu_->removeAction(entry);
        entry->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> frames = mdi_->subWindowList(QMdiArea::CreationOrder);
    if (frames.isEmpty()) {
        return;
    }
    windowListActions_.append(windowMenu_->addSeparator());
    int number = 0;
    for (QMdiSubWindow* frame : frames) {
        ++number;
        QAction* entry = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(frame->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(frame == mdi_->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(frame)] {
            if (target != nullptr) {
                mdi_->setActiveSubWindow(target);
            }
        });
        windowListActions_.append(entry);
    }
}

void MainWindow::arrangeIcons()
{
    // Rows from the bottom left; a row that is full starts another above it.
    const QSize area = mdi_->viewport()->size();
    int left = 0;
    int bottom = area.height();
    int rowHeight = 0;
    for (QMdiSubWindow* frame : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        if (!frame->isMinimized()) {
            continue;
        }
        if (left > 0 && left + frame->width() > area.width()) {
            left = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        frame->move(left, bottom - frame->height());
        left += frame->width();
        rowHeight = std::max(rowHeight, frame->height());
    }
}

void MainWindow::cascade()
{
    // The frame's cascade gives each window its size hint, which a window laid
    // out by hand does not have: each keeps its own size, but never less than
    // the one it opened with (tiling squeezes them), inside the visible area.
    QList<QPair<QPointer<QMdiSubWindow>, QSize>> sizes;
    for (QMdiSubWindow* frame : mdi_->subWindowList()) {
        if (frame->isMinimized()) {
            continue;
        }
        if (frame->isMaximized()) {
            frame->showNormal();
        }
        const auto kind = std::find(frames_.begin(), frames_.end(), frame) - frames_.begin();
        const QSize design = kind < kWindowKinds ? designSizes_[static_cast<std::size_t>(kind)] : QSize();
        sizes.append({frame, frame->size().expandedTo(design)});
    }
    mdi_->cascadeSubWindows();
    const QSize area = mdi_->viewport()->size();
    for (const auto& [frame, size] : sizes) {
        if (frame != nullptr) {
            frame->resize(size.boundedTo(area).expandedTo(frame->minimumSizeHint()));
            moveInside(*frame, area);
        }
    }
}

void MainWindow::subWindowActivated(QMdiSubWindow* frame)
{
    // The frame loses and regains activation with the main window itself (a
    // modal box, another program): only a change of child window activates it.
    if (creating_ || closingAll_ || frame == nullptr || frame == lastActivated_) {
        return;
    }
    lastActivated_ = frame;
    if (auto* window = qobject_cast<ToolWindow*>(frame->widget())) {
        // A window that refuses the motion closes itself while it activates, and
        // the frame activates the next window at once: its refusal, for the same
        // cause the user was just told, closes it without one more box.
        QScopedValueRollback<bool> quiet(quietActivation_, quietActivation_ || activating_);
        QScopedValueRollback<bool> activating(activating_, true);
        guarded(this, [window] { window->windowActivated(); });
    }
}

void MainWindow::runPrinterSetup()
{
    QPrintDialog dialog(&printer(), this);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    runModal(dialog);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    guarded(this, [this] {
        const std::string name = files::settingsFileName(lab_.language);
        const files::SettingsSave save = files::saveSettingsIfChanged(lab_, name);
        if (save.refused != files::FileCause::None) {
            const files::MessageLines lines = files::settingsNotKeptMessage(name, save.refused, lab_.language);
            showMessageFull(lines.first, lines.second);
        }
    });
    if (help_ != nullptr) {
        help_->close();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (panel1_ != nullptr) {
        const int reserved = QFontMetrics(panel1_->font()).horizontalAdvance(QStringLiteral("aa/aa/aaa"));
        panel1_->setFixedWidth(std::max(0, width() - reserved));
    }
}

bool MainWindow::event(QEvent* event)
{
    // A child window's help button in its title bar asks for the help mode of
    // every top-level window; this one opens the active child's topic at once,
    // as the dialogs' help buttons do. A modal dialog's own button is its own.
    if (event->type() == QEvent::EnterWhatsThisMode && mdi_ != nullptr &&
        QApplication::activeModalWidget() == nullptr) {
        const QMdiSubWindow* frame = mdi_->activeSubWindow();
        const auto* window = frame != nullptr ? qobject_cast<const ToolWindow*>(frame->widget()) : nullptr;
        if (const std::optional<int> topic = window != nullptr ? window->titleBarHelp() : std::nullopt) {
            QWhatsThis::leaveWhatsThisMode();
            guarded(this, [this, topic] { openHelp(*topic); });
            return true;
        }
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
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
            const int context = item->data().toInt();
            guarded(this, [this, context] { openHelp(context); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quivela::gui
