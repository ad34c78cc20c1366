/*
 * Builds and drives one of the three graph windows, chosen by GraphKind. On top is a silver
 * control bar of fit toggles, two spinners, and store, swap, overlay, print and help buttons;
 * below is a hidden bar of value boxes. A rebuild runs redraw → formPaint → paintGraph, which asks
 * graphs::buildGraph for a scene made from the shared Lab and the buttons' state and replays it
 * into the shell's shared working and print bitmaps. paintEvent copies the working bitmap when
 * fresh_ says one is waiting, and otherwise builds on the spot. Swap and overlay put override_ on
 * show until the next redraw or resize.
 */
#include "gui/graph_window.h"
#include "gui/application.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "gui/graph_icons.h"
#include "gui/pictures.h"
#include "texts/graph_texts.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

namespace {

// Per-kind constants: object names for the form and its kind-specific buttons, bar and first box,
// the title text, the starting width and height, and the help context number.
struct KindTexts {
    const char* formName;
    texts::Title caption;
    int width;
    int height;
    int helpContext;
    const char* swapName;
    const char* overlayName;
    // The acceleration window exchanges the names of the bottom bar and its first box.
    const char* barName;
    const char* firstBoxName;
};

// Indexed directly by graphKind_ in the constructor and in guidaClick, so the row order must
// follow GraphKind's values.
constexpr KindTexts kKinds[3] = {
    {"grafst", texts::TitlePositionGraph, 542, 354, 401, "sgrafico", "sovras", "Panel2", "Panel3"},
    {"grafvt", texts::TitleVelocityGraph, 539, 369, 402, "vgrafico", "sovrav", "Panel2", "Panel3"},
    {"grafat", texts::TitleAccelerationGraph, 532, 353, 403, "agrafico", "sovra", "Panel3", "Panel2"},
};

// Height of the top bar; each spinner is kControlBarHeight - 4 high so it fits inside.
constexpr int kControlBarHeight = 28;
// Width of every bottom-bar box; the four fit boxes start at x = 10 + 100·i, that is 10, 110, 210
// and 310.
constexpr int kBoxWidth = 100;
// Layout metrics of a shell that has not measured its font yet.
constexpr int kDefaultBarHeight = 35;
// With these defaults resizeEvent puts the boxes at top (35 - 25) / 2 = 5, so they sit centred in
// the 35-pixel bar.
constexpr int kDefaultControlHeight = 25;

// Builds an opaque QColor from the project's Color channels.
QColor qColor(Color c) { return QColor(c.r, c.g, c.b); }

// Black background with the given text colour; the black shows only because makeBox turns on
// autoFillBackground.
void setBoxColours(QLabel* box, Color text)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, qColor(text));
    box->setPalette(palette);
}

// A null button reads as up, so the parabola button, which exists only for the position graph, can
// be tested without checks.
bool isDown(const QToolButton* button) { return button != nullptr && button->isChecked(); }

} // namespace

// The WindowKind is WindowPositionGraph plus the GraphKind value, so the three graph window kinds
// must be consecutive and in GraphKind's order. The kind's memoryPass and graphStored flags in Lab
// are cleared, so a new window starts with no store in progress.
GraphWindow::GraphWindow(Shell& shell, GraphKind kind, QWidget* parent)
    : ToolWindow(shell, static_cast<WindowKind>(static_cast<int>(WindowPositionGraph) + static_cast<int>(kind)), parent), graphKind_(kind)
{
    const KindTexts& k = kKinds[kind];
    setObjectName(QString::fromLatin1(k.formName));
    // paintEvent paints over the widget itself with an image or a black fill, so Qt is told not to
    // erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    GraphState& state = lab().graphs[kind];
    state.memoryPass = false;
    state.graphStored = false;

    controlBar_ = new QWidget(this);
    controlBar_->setObjectName(QStringLiteral("ControlBar1"));
    controlBar_->setAutoFillBackground(true);
    // The same silver palette is given to the bottom bar further down.
    QPalette silver = controlBar_->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    controlBar_->setPalette(silver);
    auto* tools = new QHBoxLayout(controlBar_);
    tools->setContentsMargins(2, 1, 2, 1);
    tools->setSpacing(1);

    // Only the position graph gets a parabola fit; for the other kinds parabola_ stays null, and
    // every use of it checks for that.
    if (kind == GraphPosition) {
        parabola_ = addButton(controlBar_, "parabola", texts::TitleParabola, graphIcon(GraphIcon::Parabola), true);
    }
    retta_ = addButton(controlBar_, "retta", texts::TitleLine, graphIcon(GraphIcon::Line), true);
    manuale_ = addButton(controlBar_, "manuale", texts::TitleManual, graphIcon(GraphIcon::Manual), true);
    tools->addSpacing(8);
    // Spinners start disabled and are only enabled by the manual toggle; every value change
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
    // window height each time.
    sposta_ = makeSpinner("sposta", texts::TitleShift, -200, 200, 0);
    // Rotation runs from -89 to 89 and starts at 30, the same value resetFittingControls restores.
    rotazione_ = makeSpinner("rotazione", texts::TitleRotate, -89, 89, 30);
    tools->addSpacing(8);
    stampa_ = addButton(controlBar_, "stampa", texts::TitlePrint, glyphIcon(1), false);
    memoriap_ = addButton(controlBar_, "memoriap", texts::TitleSave, graphIcon(GraphIcon::Store), false);
    swap_ = addButton(controlBar_, k.swapName, texts::TitleSwap, graphIcon(GraphIcon::Swap), false);
    overlay_ = addButton(controlBar_, k.overlayName, texts::TitleOverlay, graphIcon(GraphIcon::Overlay), false);
    tools->addSpacing(8);
    guida_ = addButton(controlBar_, "guida", texts::TitleHelp, glyphIcon(0), false);
    tools->addStretch(1);

    if (parabola_ != nullptr) {
        connect(parabola_, &QToolButton::clicked, this, guard(this, &GraphWindow::parabolaClick));
    }
    connect(retta_, &QToolButton::clicked, this, guard(this, &GraphWindow::rettaClick));
    connect(manuale_, &QToolButton::clicked, this, guard(this, &GraphWindow::manualeClick));
    connect(stampa_, &QToolButton::clicked, this, guard(this, &GraphWindow::stampaClick));
    connect(memoriap_, &QToolButton::clicked, this, guard(this, &GraphWindow::memoriapClick));
    connect(swap_, &QToolButton::clicked, this, guard(this, &GraphWindow::swapClick));
    connect(overlay_, &QToolButton::clicked, this, guard(this, &GraphWindow::overlayClick));
    connect(guida_, &QToolButton::clicked, this, guard(this, &GraphWindow::guidaClick));

    // Hidden until a fit or the manual toggle is down; updateBottomBar decides this.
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
    // The first box's name comes from kKinds (Panel3, or Panel2 in the acceleration row) and the
    // others are Panel4 to Panel6.
    for (int i = 0; i < 4; ++i) {
        const QString name = i == 0 ? QString::fromLatin1(k.firstBoxName) : QStringLiteral("Panel%1").arg(3 + i);
        fitBoxes_[static_cast<std::size_t>(i)] = makeBox(name, 10 + kBoxWidth * i, colors::aqua);
    }
    // The starting x of 420 and 520 lasts only until placeManualBoxes moves them beside the fit
    // boxes on a toggle.
    manualBoxes_[0] = makeBox(QStringLiteral("Panel7"), 420, colors::white);
    manualBoxes_[1] = makeBox(QStringLiteral("Panel8"), 520, colors::white);

    // The form's timer: 1 ms, never started, no handler.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(1);

    setWindowTitle(QString::fromUtf8(pick(texts::kTitles[k.caption], lab().language)));
    // Starting size from the kind's row in kKinds.
    resize(k.width, k.height);
}

// Adds a tool button to bar's layout, so bar must already have one. hint indexes texts::kTitles
// and is shown in the current language. The button never takes focus.
QToolButton* GraphWindow::addButton(QWidget* bar, const char* name, int hint, const QIcon& icon, bool toggle)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(pick(texts::kTitles[static_cast<std::size_t>(hint)], lab().language)));
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setCheckable(toggle);
    button->setFocusPolicy(Qt::NoFocus);
    bar->layout()->addWidget(button);
    return button;
}

// All three images live in the shell's shared bitmaps under the kind's keys, so anything that
// reaches the shell by those keys sees the same pictures.
QImage& GraphWindow::working() { return shell().sharedBitmap(graphs::workingImage(graphKind_)); }
QImage& GraphWindow::stored() { return shell().sharedBitmap(graphs::storedImage(graphKind_)); }
QImage& GraphWindow::printCopy() { return shell().sharedBitmap(graphs::printImage(graphKind_)); }

// Passed to every replayOnto so that the bitmaps match the screen's pixel density.
qreal GraphWindow::pixelRatio() const { return devicePixelRatioF(); }

// Coming back to the window rebuilds it, so changes made to Lab in the meantime show up.
void GraphWindow::formActivate() { redraw(); }

// Drops any swap or overlay picture before rebuilding, so the new graph is what appears.
void GraphWindow::redraw()
{
    showingOverride_ = false;
    formPaint();
}

// Rebuilds outside a paint event. During memoryPass the bitmaps are still filled, but fresh_ is
// not set and no repaint is asked for, so that pass never reaches the screen. Returns false while
// refusing or when the build is refused.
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

// A set rescale flag for this kind first puts every fitting control back to its start. The shift
// range then follows the height: for H = 354, 3 * 354 / 5 = 212, giving ±212. Signals are blocked
// because a range change that clamps the value would otherwise start a nested redraw.
// insidePaintEvent sends any dialog to the event loop instead of opening it here.
bool GraphWindow::paintGraph(bool insidePaintEvent)
{
    Lab& lab = this->lab();
    if (graphs::rescaleFlag(lab.motion, graphKind_)) {
        resetFittingControls();
    }
    const int W = width();
    const int H = height();
    {
        const QSignalBlocker blocker(sposta_);
        sposta_->setRange(-(3 * H / 5), 3 * H / 5);
    }
    const graphs::GraphView view{W, H, isDown(parabola_), isDown(retta_), isDown(manuale_), sposta_->value(),
                                 rotazione_->value()};
    // The result carries the scene plus the fit state the buttons and boxes need: refusal, fit
    // failures, whether fitting is possible, and the manual line's texts.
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
    // The fit toggles can be used only when the built picture allows fitting.
    for (QToolButton* button : {parabola_, retta_, manuale_}) {
        if (button != nullptr) {
            button->setEnabled(picture.fittingEnabled);
        }
    }
    // One scene goes into both bitmaps: the working one for the screen and the print copy drawn
    // for Target::Print.
    render::replayOnto(picture.scene, working(), Target::Working, {}, pixelRatio());
    render::replayOnto(picture.scene, printCopy(), Target::Print, {}, pixelRatio());
    // The manual boxes get new text only while the manual toggle is down; otherwise they keep
    // their old text.
    if (isDown(manuale_)) {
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

// Runs once: refusing_ stays set, so later builds and paints stop, and refusals queued from
// several paints give a single message before the window closes.
void GraphWindow::refuse()
{
    if (refusing_) {
        return;
    }
    refusing_ = true;
    shell().showMessage(text(texts::kInvalidData, lab().language), "");
    closeWindow();
}

// The override image is stretched to the window and wins over everything else. Otherwise a waiting
// fresh picture is copied, or the graph is built right here. A failed build or a refusing window
// paints black. fresh_ is cleared after a copy, so the next plain repaint builds again.
void GraphWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (showingOverride_) {
        painter.drawImage(rect(), override_);
        return;
    }
    bool painted = fresh_;
    if (!refusing_ && !fresh_) {
        guardedPaint(this, [&] { painted = paintGraph(true); });
    }
    if (refusing_ || !painted) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    fresh_ = false;
    painter.drawImage(QPoint(0, 0), working());
}

// Lays out the bars by hand. It uses the shell's measured metrics, or the defaults before those
// exist. Each box keeps its x and gets the new top, width and height.
void GraphWindow::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    const Lab& lab = this->lab();
    const int barHeight = lab.barHeight > 0 ? lab.barHeight : kDefaultBarHeight;
    const int boxHeight = lab.controlHeight > 0 ? lab.controlHeight : kDefaultControlHeight;
    const int boxTop = lab.barHeight > 0 ? lab.controlInset : (kDefaultBarHeight - kDefaultControlHeight) / 2;
    controlBar_->setGeometry(0, 0, width(), kControlBarHeight);
    // Anchored to the bottom edge, so it moves whenever the height changes.
    bottomBar_->setGeometry(0, height() - barHeight, width(), barHeight);
    for (QLabel* box : fitBoxes_) {
        box->setGeometry(box->x(), boxTop, kBoxWidth, boxHeight);
    }
    for (QLabel* box : manualBoxes_) {
        box->setGeometry(box->x(), boxTop, kBoxWidth, boxHeight);
    }
    // The next repaint recomputes everything at the new size.
    fresh_ = false;
    showingOverride_ = false;
}

// Raises and hides every fit control and puts the spinners back to 0 and 30. It runs from
// paintGraph and clears the motion's rescale flag at the end, so it happens once per new motion.
void GraphWindow::resetFittingControls()
{
    for (QLabel* box : fitBoxes_) {
        box->hide();
    }
    for (QLabel* box : manualBoxes_) {
        box->hide();
    }
    manuale_->setChecked(false);
    sposta_->setEnabled(false);
    rotazione_->setEnabled(false);
    {
        // Blocked because this runs inside paintGraph, and each setValue would otherwise start a
        // redraw of its own.
        const QSignalBlocker shift(sposta_);
        const QSignalBlocker rotation(rotazione_);
        sposta_->setValue(0);
        rotazione_->setValue(30);
    }
    if (parabola_ != nullptr) {
        parabola_->setChecked(false);
    }
    retta_->setChecked(false);
    updateBottomBar();
    graphs::rescaleFlag(lab().motion, graphKind_) = false;
}

// Fills the four boxes with the motion's values for the parabola or the line fit, in parabola
// green or aqua, and shows or hides them together.
void GraphWindow::showFitBoxes(bool parabola, bool visible)
{
    const auto boxTexts = graphs::fitBoxTexts(lab().motion, graphKind_, parabola);
    for (std::size_t i = 0; i < fitBoxes_.size(); ++i) {
        fitBoxes_[i]->setText(QString::fromStdString(boxTexts[i]));
        setBoxColours(fitBoxes_[i], parabola ? graphs::kParabolaGreen : colors::aqua);
        fitBoxes_[i]->setVisible(visible);
    }
}

// The bar is visible exactly while at least one of the three toggles is down.
void GraphWindow::updateBottomBar()
{
    bottomBar_->setVisible(isDown(parabola_) || isDown(retta_) || isDown(manuale_));
}

// Once resizeEvent has set the widths to 100, a shown fourth box at 310 puts the manual boxes at
// 310 + 100 + 10 = 420 and 420 + 100 + 10 = 530. With the fit boxes hidden they move to 20 and
// 130.
void GraphWindow::placeManualBoxes()
{
    const QLabel* last = fitBoxes_[3];
    const int left = last->isHidden() ? 20 : last->x() + last->width() + 10;
    manualBoxes_[0]->move(left, manualBoxes_[0]->y());
    manualBoxes_[1]->move(left + manualBoxes_[0]->width() + 10, manualBoxes_[1]->y());
}

// Raises whichever fit failed and hides its boxes, then lays out the bar again, so the failed fit
// is not attempted on the next build.
void GraphWindow::releaseFailedFits(const graphs::GraphPicture& picture)
{
    if (picture.parabolaFailed && parabola_ != nullptr) {
        parabola_->setChecked(false);
        showFitBoxes(true, false);
    }
    if (picture.lineFailed) {
        retta_->setChecked(false);
        showFitBoxes(false, false);
    }
    updateBottomBar();
    placeManualBoxes();
}

// Parabola and line exclude each other. The boxes are refilled and the bar laid out before the
// redraw, so they show with the new picture.
void GraphWindow::parabolaClick()
{
    if (isDown(parabola_)) {
        manuale_->setChecked(false); // the two share a group
    }
    showFitBoxes(true, isDown(parabola_));
    updateBottomBar();
    placeManualBoxes();
    retta_->setChecked(false);
    redraw();
}

// The line toggle raises the parabola but leaves the manual toggle alone, so a fitted line and the
// manual line can be on show together.
void GraphWindow::rettaClick()
{
    showFitBoxes(false, isDown(retta_));
    updateBottomBar();
    placeManualBoxes();
    if (parabola_ != nullptr) {
        parabola_->setChecked(false);
    }
    redraw();
}

// The manual boxes and both spinners follow the manual toggle; the redraw adds or removes the
// manual line.
void GraphWindow::manualeClick()
{
    if (isDown(manuale_) && parabola_ != nullptr) {
        parabola_->setChecked(false); // the two share a group
    }
    updateBottomBar();
    placeManualBoxes();
    for (QLabel* box : manualBoxes_) {
        box->setVisible(isDown(manuale_));
    }
    sposta_->setEnabled(isDown(manuale_));
    rotazione_->setEnabled(isDown(manuale_));
    redraw();
}

// Prints the working bitmap inverted at printSize/2 times the window's size; for example printSize
// 4 on a 542×354 window draws it 1084×708. If the printer cannot begin, the user gets a message
// and nothing is printed.
void GraphWindow::stampaClick()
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

// Records the kind's extremes, enables swap and overlay, and rebuilds once with memoryPass set so
// the screen is not repainted. It then copies the working bitmap into the stored one and redraws
// normally. memoryPass is cleared before the early return, so a refused build cannot leave it set.
void GraphWindow::memoriapClick()
{
    GraphState& state = lab().graphs[graphKind_];
    graphs::storeExtremes(state, graphKind_);
    swap_->setEnabled(true);
    overlay_->setEnabled(true);
    state.memoryPass = true;
    const bool drawn = formPaint();
    state.memoryPass = false;
    if (!drawn) {
        return;
    }
    stored() = working().copy();
    redraw();
}

// Flips the kind's showCurrent flag in Lab and shows the stored or working bitmap as an override
// until the next redraw.
void GraphWindow::swapClick()
{
    bool& current = lab().showCurrent[static_cast<std::size_t>(graphKind_)];
    current = !current;
    // With nothing stored the current graph stays on show.
    showOverride(!current && !stored().isNull() ? stored() : working());
}

// Copies the stored bitmap at window size, then ORs the working one over it, so both graphs appear
// on the black background. Without a stored picture it shows the working bitmap alone.
void GraphWindow::overlayClick()
{
    if (stored().isNull()) {
        showOverride(working());
        return;
    }
    Scene scene;
    scene.width = width();
    scene.height = height();
    scene.add(Blit{graphs::storedImage(graphKind_), {0, 0}, {scene.width, scene.height}, BlitMode::Copy}, Style{});
    scene.add(Blit{graphs::workingImage(graphKind_), {0, 0}, {scene.width, scene.height}, BlitMode::Or}, Style{});
    QImage composed;
    render::replayOnto(scene, composed, Target::Working,
                       [this](int image) { return &shell().sharedBitmap(image); }, pixelRatio());
    showOverride(composed);
}

// fresh_ is cleared so that a picture built earlier is not copied later, and update() schedules
// the paint that shows override_.
void GraphWindow::showOverride(QImage picture)
{
    override_ = std::move(picture);
    showingOverride_ = true;
    fresh_ = false;
    update();
}

// Opens help at the kind's context number from kKinds.
void GraphWindow::guidaClick() { shell().openHelp(kKinds[graphKind_].helpContext); }

} // namespace quivela::gui
