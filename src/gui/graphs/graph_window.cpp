/*
 * Builds and drives one of the three graph windows, chosen by GraphKind. It has a silver control
 * bar of fit, uncertainty and worst-line toggles, two manual-line spinners, store, swap, overlay,
 * print, help and export, plus a bottom bar of value boxes with an uncertainty line above it. A
 * rebuild runs redraw → formPaint → paintGraph, which builds a scene from Lab and replays it into
 * the shell's shared bitmaps, keeping the scenes too. paintEvent never builds: it copies the
 * working bitmap when fresh_ says one is waiting and paints black otherwise.
 */
#include "gui/graphs/graph_window.h"
#include "gui/shell/application.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "graphs/fit_analysis.h"
#include "graphs/graph_window_sizes.h"
#include "gui/graphs/graph_icons.h"
#include "gui/printing/handout_file.h"
#include "gui/shell/qt_text.h"
#include "gui/shell/pictures.h"
#include "gui/shell/tool_button.h"
#include "texts/analysis_texts.h"
#include "texts/graph_texts.h"
#include "texts/handout_texts.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

namespace {

// Per-kind constants: object names, the title and the help topic; the window sizes come from
// graphs::kGraphWindowSizes instead.
struct KindTexts {
    const char* formName;
    texts::Title caption;
    HelpTopic helpTopic;
    const char* swapName;
    const char* overlayName;
    // The acceleration window exchanges the names of the bottom bar and its first box.
    const char* barName;
    const char* firstBoxName;
};

// Indexed directly by graphKind_ in the constructor and in helpTopic, so the row order must follow
// GraphKind.
constexpr KindTexts kKinds[3] = {
    {"grafst", texts::TitlePositionGraph, HelpTopic::PositionGraph, "sgrafico", "sovras", "Panel2", "Panel3"},
    {"grafvt", texts::TitleVelocityGraph, HelpTopic::VelocityGraph, "vgrafico", "sovrav", "Panel2", "Panel3"},
    {"grafat", texts::TitleAccelerationGraph, HelpTopic::AccelerationGraph, "agrafico", "sovra", "Panel3", "Panel2"},
};

// Height of the top bar; each spinner is 4 pixels shorter so it fits inside.
constexpr int kControlBarHeight = 28;
// Width of every box; the fit boxes start at x 10, 110, 210 and 310, and each uncertainty box
// takes its fit box's x.
constexpr int kBoxWidth = 100;
// Layout metrics of a shell that has not measured its font yet.
constexpr int kDefaultBarHeight = 35;
// With these defaults resizeEvent puts the boxes at top (35 - 25) / 2 = 5 inside a 35-pixel bar.
constexpr int kDefaultControlHeight = 25;

QColor qColor(Color c) { return QColor(c.r, c.g, c.b); }

} // namespace

// Black background with the given text colour; the black shows because the boxes have
// autoFillBackground on.
void GraphWindow::setBoxColours(QLabel* box, Color text)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, qColor(text));
    box->setPalette(palette);
}

// A null button reads as up, so the parabola and worst-lines buttons, which some kinds lack, can
// be tested without checks.
bool GraphWindow::isDown(const QToolButton* button) { return button != nullptr && button->isChecked(); }

// The WindowKind is WindowPositionGraph plus the GraphKind value, so the graph window kinds must
// be consecutive and in GraphKind's order. The kind's store flags in Lab are cleared, so a new
// window starts with no store in progress.
GraphWindow::GraphWindow(Shell& shell, GraphKind kind, QWidget* parent)
    : ToolWindow(shell, static_cast<WindowKind>(static_cast<int>(WindowPositionGraph) + static_cast<int>(kind)), parent), graphKind_(kind)
{
    const KindTexts& k = kKinds[kind];
    setObjectName(QString::fromLatin1(k.formName));
    setAttribute(Qt::WA_OpaquePaintEvent);
    GraphState& state = lab().graphs[kind];
    state.memoryPass = false;
    state.graphStored = false;

    controlBar_ = new QWidget(this);
    controlBar_->setObjectName(QStringLiteral("ControlBar1"));
    controlBar_->setAutoFillBackground(true);
    QPalette silver = controlBar_->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    controlBar_->setPalette(silver);
    auto* tools = new QHBoxLayout(controlBar_);
    tools->setContentsMargins(2, 1, 2, 1);
    tools->setSpacing(1);

    // Only the position graph gets a parabola fit; elsewhere parabolaButton_ stays null.
    if (kind == GraphPosition) {
        parabolaButton_ = addButton(controlBar_, "parabola", texts::TitleParabola, graphIcon(GraphIcon::Parabola), true);
    }
    lineButton_ = addButton(controlBar_, "retta", texts::TitleLine, graphIcon(GraphIcon::Line), true);
    manualButton_ = addButton(controlBar_, "manuale", texts::TitleManual, graphIcon(GraphIcon::Manual), true);
    uncertaintiesButton_ = addButton(controlBar_, "uncertainties", texts::kUncertaintiesToggle,
                                     graphIcon(GraphIcon::Uncertainties), true);
    // The acceleration graph gets no worst-lines toggle, so worstLinesButton_ stays null there.
    if (kind != GraphAcceleration) {
        worstLinesButton_ =
            addButton(controlBar_, "worstLines", texts::kWorstLinesToggle, graphIcon(GraphIcon::WorstLines), true);
    }
    tools->addSpacing(8);
    // Spinners start disabled and are enabled only by the manual toggle; every value change
    // rebuilds the graph.
    auto makeSpinner = [&](const char* name, texts::Title hint, int low, int high, int start) {
        auto* spinner = new QSpinBox(controlBar_);
        spinner->setObjectName(QString::fromLatin1(name));
        spinner->setRange(low, high);
        spinner->setValue(start);
        spinner->setEnabled(false);
        spinner->setToolTip(QString::fromUtf8(pick(texts::kTitles[hint], lab().language)));
        spinner->setFixedHeight(kControlBarHeight - 4);
        tools->addWidget(spinner);
        connect(spinner, &QSpinBox::valueChanged, this, guard(this, [this] { redraw(); }));
        return spinner;
    };
    // The ±200 range lasts only until the first build, because paintGraph sets it to ±3/5 of the
    // window height.
    shiftBox_ = makeSpinner("sposta", texts::TitleShift, -200, 200, 0);
    rotationBox_ = makeSpinner("rotazione", texts::TitleRotate, -89, 89, 30);
    tools->addSpacing(8);
    printButton_ = addButton(controlBar_, "stampa", texts::TitlePrint, glyphIcon(Glyph::Print), false);
    storeButton_ = addButton(controlBar_, "memoriap", texts::TitleSave, graphIcon(GraphIcon::Store), false);
    swapButton_ = addButton(controlBar_, k.swapName, texts::TitleSwap, graphIcon(GraphIcon::Swap), false);
    overlayButton_ = addButton(controlBar_, k.overlayName, texts::TitleOverlay, graphIcon(GraphIcon::Overlay), false);
    tools->addSpacing(8);
    helpButton_ = addButton(controlBar_, "guida", texts::TitleHelp, glyphIcon(Glyph::Help), false);
    tools->addSpacing(8);
    const int language = lab().language;
    // A text button with no icon; it shares exportCommand with the menu action.
    exportButton_ = addToolButton(controlBar_, "exportButton", QIcon(), toQString(pick(texts::kExportGraphHint, language)));
    exportButton_->setText(toQString(pick(texts::kExportGraphCommand, language)));
    exportButton_->setFocusPolicy(Qt::NoFocus);
    tools->addStretch(1);

    // The same two commands on the right button's menu; Ctrl+C wherever the keyboard is in the window.
    exportAction_ = new QAction(toQString(pick(texts::kExportGraphCommand, language)), this);
    exportAction_->setObjectName(QStringLiteral("exportAction"));
    copyAction_ = new QAction(toQString(pick(texts::kCopyGraphCommand, language)), this);
    copyAction_->setObjectName(QStringLiteral("copyAction"));
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(exportAction_);
    addAction(copyAction_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The window takes the keyboard when it comes up, so that Ctrl+C reaches it.
    setFocusPolicy(Qt::StrongFocus);
    connect(exportButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::exportCommand));
    connect(exportAction_, &QAction::triggered, this, guard(this, &GraphWindow::exportCommand));
    connect(copyAction_, &QAction::triggered, this, guard(this, &GraphWindow::copyGraph));

    if (parabolaButton_ != nullptr) {
        connect(parabolaButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::fitParabola));
    }
    connect(lineButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::fitLine));
    connect(manualButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::toggleManualLine));
    connect(uncertaintiesButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::toggleUncertainties));
    if (worstLinesButton_ != nullptr) {
        connect(worstLinesButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::toggleWorstLines));
    }
    connect(printButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::printWindow));
    connect(storeButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::storeGraph));
    connect(swapButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::swapWithStored));
    connect(overlayButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::overlayStored));
    connect(helpButton_, &QToolButton::clicked, this, guard(this, &GraphWindow::showHelp));

    // Hidden until a fit or the manual toggle is down, as updateBottomBar decides.
    bottomBar_ = new QFrame(this);
    bottomBar_->setObjectName(QString::fromLatin1(k.barName));
    bottomBar_->setAutoFillBackground(true);
    bottomBar_->setPalette(silver);
    bottomBar_->hide();
    QFont bold = font();
    bold.setBold(true);
    auto makeBox = [&](const QString& name, int left, Color colour) {
        auto* box = new QLabel(bottomBar_);
        box->setObjectName(name);
        box->setAutoFillBackground(true);
        box->setFont(bold);
        box->setIndent(2);
        setBoxColours(box, colour);
        box->move(left, 0);
        box->hide();
        return box;
    };
    // The first box's name comes from kKinds and the others are Panel4 to Panel6.
    for (int i = 0; i < 4; ++i) {
        const QString name = i == 0 ? QString::fromLatin1(k.firstBoxName) : QStringLiteral("Panel%1").arg(3 + i);
        fitBoxes_[static_cast<std::size_t>(i)] = makeBox(name, 10 + kBoxWidth * i, colors::aqua);
    }
    // The starting x of 420 and 520 lasts only until placeManualBoxes moves them.
    manualBoxes_[0] = makeBox(QStringLiteral("Panel7"), 420, colors::white);
    manualBoxes_[1] = makeBox(QStringLiteral("Panel8"), 520, colors::white);

    // A second silver strip, with one box under each fit box at the same index; updateQualityTexts
    // sets their text, colours and visibility, and resizeEvent places the strip just above the
    // bottom bar.
    uncertaintyBar_ = new QFrame(this);
    uncertaintyBar_->setObjectName(QStringLiteral("uncertaintyBar"));
    uncertaintyBar_->setAutoFillBackground(true);
    uncertaintyBar_->setPalette(silver);
    uncertaintyBar_->hide();
    for (std::size_t i = 0; i < uncertaintyBoxes_.size(); ++i) {
        auto* box = new QLabel(uncertaintyBar_);
        box->setObjectName(QStringLiteral("uncertainty%1").arg(i + 1));
        box->setAutoFillBackground(true);
        box->setFont(bold);
        box->setIndent(2);
        box->move(fitBoxes_[i]->x(), 0);
        uncertaintyBoxes_[i] = box;
    }

    // The form's timer: 1 ms, never started, no handler.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(1);

    setWindowTitle(QString::fromUtf8(pick(texts::kTitles[k.caption], lab().language)));
    resize(graphs::kGraphWindowSizes[graphKind_].width, graphs::kGraphWindowSizes[graphKind_].height);
}

// Looks up the hint in texts::kTitles and forwards to the TriText overload.
QToolButton* GraphWindow::addButton(QWidget* bar, const char* name, int hint, const QIcon& icon, bool toggle)
{
    return addButton(bar, name, texts::kTitles[static_cast<std::size_t>(hint)], icon, toggle);
}

// Builds on addToolButton, then fixes a 20×20 icon, makes the button checkable or not, and keeps
// keyboard focus off it.
QToolButton* GraphWindow::addButton(QWidget* bar, const char* name, const TriText& hint, const QIcon& icon,
                                    bool toggle)
{
    QToolButton* button = addToolButton(bar, name, icon, QString::fromUtf8(pick(hint, lab().language)));
    button->setIconSize(QSize(20, 20));
    button->setCheckable(toggle);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// All three images live in the shell's shared bitmaps under the kind's keys, the same keys the
// export code and the overlay blits use.
QImage& GraphWindow::working() { return shell().sharedBitmap(graphs::workingImage(graphKind_)); }
QImage& GraphWindow::stored() { return shell().sharedBitmap(graphs::storedImage(graphKind_)); }
QImage& GraphWindow::printCopy() { return shell().sharedBitmap(graphs::printImage(graphKind_)); }

qreal GraphWindow::pixelRatio() const { return devicePixelRatioF(); }

// Coming back to the window rebuilds it, so changes made to Lab in the meantime show up.
void GraphWindow::windowActivated() { redraw(); }

// Drops any swap or overlay picture before rebuilding.
void GraphWindow::redraw()
{
    showingOverride_ = false;
    formPaint();
}

// Rebuilds outside a paint event. During memoryPass the bitmaps are filled but fresh_ stays unset
// and no repaint is asked for. Returns false while refusing or when the build is refused.
bool GraphWindow::formPaint()
{
    if (refusing_) {
        return false;
    }
    const bool drawn = paintGraph(false);
    if (drawn && !lab().graphs[graphKind_].memoryPass) {
        fresh_ = true;
        update();
    }
    return drawn;
}

// A set rescale flag first resets every fitting control. The shift range follows the height: for H
// = 369, 3 * 369 / 5 = 221, giving ±221, with signals blocked so that a clamped value does not
// start a nested redraw. insidePaintEvent, true when called from resizeEvent, sends dialogs to the
// event loop.
bool GraphWindow::paintGraph(bool insidePaintEvent)
{
    Lab& lab = this->lab();
    if (graphs::rescaleFlag(lab.motion, graphKind_)) {
        resetFittingControls();
    }
    const int W = width();
    const int H = height();
    {
        const QSignalBlocker blocker(shiftBox_);
        shiftBox_->setRange(-(3 * H / 5), 3 * H / 5);
    }
    const graphs::GraphView view{W,
                                 H,
                                 isDown(parabolaButton_),
                                 isDown(lineButton_),
                                 isDown(manualButton_),
                                 shiftBox_->value(),
                                 rotationBox_->value(),
                                 isDown(worstLinesButton_)};
    const graphs::GraphPicture picture = graphs::buildGraph(lab, graphKind_, view, measure_);
    if (picture.refused) {
        if (insidePaintEvent) {
            // No modal window from inside a paint.
            QMetaObject::invokeMethod(this, [this] { refuse(); }, Qt::QueuedConnection);
        } else {
            refuse();
        }
        return false;
    }
    // Every fit toggle present can be used only when the built picture allows fitting.
    for (QToolButton* button : {parabolaButton_, lineButton_, manualButton_, worstLinesButton_}) {
        if (button != nullptr) {
            button->setEnabled(picture.fittingEnabled);
        }
    }
    render::replayOnto(picture.scene, working(), Target::Working, {}, pixelRatio());
    render::replayOnto(picture.scene, printCopy(), Target::Print, {}, pixelRatio());
    // The scene is kept beside each bitmap under the same key, and handoutOptions passes these
    // scenes to the export renderer.
    shell().sharedScene(graphs::workingImage(graphKind_)) = picture.scene;
    shell().sharedScene(graphs::printImage(graphKind_)) = picture.scene;
    // The manual boxes get new text only while the manual toggle is down.
    if (isDown(manualButton_)) {
        manualBoxes_[0]->setText(QString::fromStdString(picture.manualIntercept));
        manualBoxes_[1]->setText(QString::fromStdString(picture.manualSlope));
    }
    if (picture.parabolaFailed || picture.lineFailed) {
        // Once: the button goes up, so the next repaint does not ask again.
        releaseFailedFits(picture);
        if (insidePaintEvent) {
            QMetaObject::invokeMethod(this, [this] { shell().showFitError(); }, Qt::QueuedConnection);
        } else {
            shell().showFitError();
        }
    }
    return true;
}

// Runs once: refusing_ stays set, so builds and paints stop, and several queued refusals give a
// single message before the window closes.
void GraphWindow::refuse()
{
    if (refusing_) {
        return;
    }
    refusing_ = true;
    shell().showMessage(text(texts::kInvalidData, lab().language), "");
    closeWindow();
}

// The override image, stretched to the window, is drawn in place of anything else.
void GraphWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (showingOverride_) {
        painter.drawImage(rect(), override_);
        return;
    }
    // A repaint only copies the picture of the last rebuild: drawing changes nothing.
    if (refusing_ || !fresh_) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.drawImage(QPoint(0, 0), working());
}

// Lays out the bars by hand, using the shell's measured metrics or the defaults. The uncertainty
// line is the font's height plus 4, so a 16-pixel font gives a 20-pixel strip holding 18-pixel
// boxes at y 1. The graph is then rebuilt at the new size.
void GraphWindow::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    const Lab& lab = this->lab();
    const int barHeight = lab.barHeight > 0 ? lab.barHeight : kDefaultBarHeight;
    const int boxHeight = lab.controlHeight > 0 ? lab.controlHeight : kDefaultControlHeight;
    const int boxTop = lab.barHeight > 0 ? lab.controlInset : (kDefaultBarHeight - kDefaultControlHeight) / 2;
    controlBar_->setGeometry(0, 0, width(), kControlBarHeight);
    bottomBar_->setGeometry(0, height() - barHeight, width(), barHeight);
    for (QLabel* box : fitBoxes_) {
        box->setGeometry(box->x(), boxTop, kBoxWidth, boxHeight);
    }
    for (QLabel* box : manualBoxes_) {
        box->setGeometry(box->x(), boxTop, kBoxWidth, boxHeight);
    }
    const int lineHeight = QFontMetrics(uncertaintyBoxes_[0]->font()).height() + 4;
    uncertaintyBar_->setGeometry(0, height() - barHeight - lineHeight, width(), lineHeight);
    for (std::size_t i = 0; i < uncertaintyBoxes_.size(); ++i) {
        uncertaintyBoxes_[i]->setGeometry(fitBoxes_[i]->x(), 1, kBoxWidth, lineHeight - 2);
    }
    // The picture of the new size, drawn now; the repaint that follows copies it.
    showingOverride_ = false;
    fresh_ = false;
    if (!refusing_) {
        // Built here because paintEvent only copies. The picture made during a store pass is not
        // marked fresh.
        guardedPaint(this, [this] { fresh_ = paintGraph(true) && !this->lab().graphs[graphKind_].memoryPass; });
    }
    update();
}

// Parabola down raises manual and line, so only one kind of fit is on show. The boxes are refilled
// and the bar laid out before the redraw.
void GraphWindow::fitParabola()
{
    if (isDown(parabolaButton_)) {
        manualButton_->setChecked(false); // the two share a group
    }
    showFitBoxes(true, isDown(parabolaButton_));
    updateBottomBar();
    placeManualBoxes();
    lineButton_->setChecked(false);
    redraw();
}

// The line toggle raises the parabola but leaves the manual toggle alone, so a fitted line and the
// manual line can show together.
void GraphWindow::fitLine()
{
    showFitBoxes(false, isDown(lineButton_));
    updateBottomBar();
    placeManualBoxes();
    if (parabolaButton_ != nullptr) {
        parabolaButton_->setChecked(false);
    }
    redraw();
}

// Manual down raises the parabola. The manual boxes and both spinners follow the toggle, and the
// redraw adds or removes the line.
void GraphWindow::toggleManualLine()
{
    if (isDown(manualButton_) && parabolaButton_ != nullptr) {
        parabolaButton_->setChecked(false); // the two share a group
    }
    updateBottomBar();
    placeManualBoxes();
    for (QLabel* box : manualBoxes_) {
        box->setVisible(isDown(manualButton_));
    }
    shiftBox_->setEnabled(isDown(manualButton_));
    rotationBox_->setEnabled(isDown(manualButton_));
    redraw();
}

// Only the uncertainty texts change, so no rebuild is needed.
void GraphWindow::toggleUncertainties() { updateQualityTexts(); }

// Worst lines are part of GraphView, so toggling them needs a full rebuild.
void GraphWindow::toggleWorstLines() { redraw(); }

// Prints the working bitmap inverted at printSize/2 times the window's size; printSize 4 on a
// 539×369 window draws it 1078×738. If the printer cannot begin, the user gets a message and
// nothing is printed.
void GraphWindow::printWindow()
{
    const int k = lab().printSize;
    QPainter painter;
    if (!painter.begin(&shell().printer())) {
        shell().showMessage(text(texts::kPrintFailed, lab().language), "");
        return;
    }
    // Inverted: the black background prints white, every colour as its complement.
    Scene page;
    page.add(Blit{graphs::workingImage(graphKind_), {0, 0}, {width() * k / 2, height() * k / 2}, BlitMode::Invert},
             Style{});
    render::replay(page, painter, Target::Working, [this](int image) { return &shell().sharedBitmap(image); });
    painter.end();
}

// Records the kind's extremes, enables swap and overlay, and rebuilds once under memoryPass
// without a repaint. It then copies the working bitmap and its scene into the stored slots and
// redraws normally. memoryPass is cleared before the early return, so a refusal cannot leave it
// set.
void GraphWindow::storeGraph()
{
    GraphState& state = lab().graphs[graphKind_];
    graphs::storeExtremes(state, graphKind_);
    swapButton_->setEnabled(true);
    overlayButton_->setEnabled(true);
    state.memoryPass = true;
    const bool drawn = formPaint();
    state.memoryPass = false;
    if (!drawn) {
        return;
    }
    stored() = working().copy();
    shell().sharedScene(graphs::storedImage(graphKind_)) = shell().sharedScene(graphs::workingImage(graphKind_));
    redraw();
}

// Flips the kind's showCurrent flag in Lab and shows one bitmap as an override. shown_ records
// which one it is.
void GraphWindow::swapWithStored()
{
    bool& current = lab().showCurrent[static_cast<std::size_t>(graphKind_)];
    current = !current;
    // With nothing stored the current graph stays on show.
    const bool storedOnShow = !current && !stored().isNull();
    showOverride(storedOnShow ? stored() : working(), storedOnShow ? Shown::stored : Shown::current);
}

// shownPicture(Shown::overlay) copies the stored bitmap and ORs the working one over it at window
// size. Without a stored picture the current graph is shown instead.
void GraphWindow::overlayStored()
{
    if (stored().isNull()) {
        showOverride(working(), Shown::current);
        return;
    }
    QImage composed;
    render::replayOnto(shownPicture(Shown::overlay), composed, Target::Working,
                       [this](int image) { return &shell().sharedBitmap(image); }, pixelRatio());
    showOverride(composed, Shown::overlay);
}

// update() schedules the paint that shows override_; it stays until redraw or resizeEvent clears
// showingOverride_.
void GraphWindow::showOverride(QImage picture, Shown shown)
{
    override_ = std::move(picture);
    showingOverride_ = true;
    shown_ = shown;
    update();
}

// Dereferences helpTopic(), which always returns the kind's topic here.
void GraphWindow::showHelp() { shell().openHelp(*helpTopic()); }

std::optional<HelpTopic> GraphWindow::helpTopic() const { return kKinds[graphKind_].helpTopic; }

} // namespace quivela::gui
