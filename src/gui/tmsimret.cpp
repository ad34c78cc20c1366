/*
 * Builds and drives the rail simulation window: a grey tool strip on top (pause, speed slider,
 * three value boxes with spinners, start, new, print, help) and a sunken bar at the bottom with a
 * formula panel and three value panels. The state of the run lives in `rail_`; each handler calls
 * it and then refreshes the boxes (`showChoice`), the panels (`showPanels`) or the enabling
 * (`showControls`). Drawing never goes to the window directly: scenes from `rail_` are replayed
 * onto a shared image held by the shell, and `paintEvent` only copies that image out. The
 * repeating timer `cadenza_` advances the run at an interval taken from the slider, and the
 * one-shot `timer1_` repaints everything after a preparation.
 */
#include "gui/tmsimret.h"
#include "gui/application.h"

#include <cmath>

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "gui/pictures.h"
#include "gui/qt_text.h"
#include "gui/up_down.h"
#include "texts/graph_texts.h"
#include "texts/simulation_texts.h"

namespace quivela::gui {

namespace {

// Client size of the window as designed; the rail's zero and unit come from its width.
constexpr int kClientWidth = 519;
constexpr int kClientHeight = 364;
// Also sets the spinners' height: 30 - 4 = 26 px.
constexpr int kToolStripHeight = 30;
constexpr int kPanel2Height = 20;
constexpr int kBoxWidth = 25;
constexpr int kFormulaWidth = 150;
constexpr int kValuePanelWidth = 60;
constexpr int kPanelGap = 12;
constexpr int kSliderWidth = 100;
// Layout metrics of a shell that has not measured its font yet.
constexpr int kDefaultBarHeight = 35;
constexpr int kDefaultControlHeight = 25;

// The lab's recorded screen width wins; otherwise the primary screen's, or 1024 when there is no
// screen. The result goes to `rail_` together with the client width.
int screenWidthOf(const Lab& lab)
{
    if (lab.screenWidth > 0) {
        return lab.screenWidth;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size().width() : 1024;
}

// Picks the variant for the language, shortens it with `shortHint`, then converts it.
QString hintText(const TriText& hint, int language) { return toQString(texts::shortHint(pick(hint, language))); }

// The background is set for every colour group, while the foreground is set separately for the
// active, inactive and disabled groups.
void colour(QWidget* widget, QPalette::ColorRole background, const QColor& back, QPalette::ColorRole foreground,
            const QColor& fore)
{
    QPalette palette = widget->palette();
    palette.setColor(background, back);
    palette.setColor(QPalette::Active, foreground, fore);
    palette.setColor(QPalette::Inactive, foreground, fore);
    // A disabled control (the spinners between "nuovo" and the end of a run) must look it.
    palette.setColor(QPalette::Disabled, foreground, QColor(128, 128, 128));
    widget->setPalette(palette);
}

// Normalises corners given in either order: topLeft (50,40) and bottomRight (10,20) give
// QRect(10,20,40,20), the width and height being the plain differences.
QRect toQRect(const Rectangle& r)
{
    const int left = std::min(r.topLeft.x, r.bottomRight.x);
    const int top = std::min(r.topLeft.y, r.bottomRight.y);
    return {left, top, std::abs(r.bottomRight.x - r.topLeft.x), std::abs(r.bottomRight.y - r.topLeft.y)};
}

} // namespace

// `rail_` is built in the initialiser list from the screen width, the designed client width and
// the lab's motion, before any widget exists.
Tmsimret::Tmsimret(Shell& shell, QWidget* parent)
    : ToolWindow(shell, WindowSimulation, parent),
      rail_(screenWidthOf(shell.lab()), kClientWidth, shell.lab().motion)
{
    const int language = lab().language;
    setObjectName(QStringLiteral("msimret"));
    // With no background fill, `paintEvent` must cover every exposed pixel itself, which it does
    // with the image plus black.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    QFont eightPoint = font();
    eightPoint.setPointSize(8);
    setFont(eightPoint);
    colour(this, QPalette::Window, Qt::black, QPalette::WindowText, Qt::white);
    QFont bold = eightPoint;
    bold.setBold(true);
    const QCursor hand = customCursor(5);

    alto_ = new QWidget(this);
    alto_->setObjectName(QStringLiteral("alto"));
    alto_->setAutoFillBackground(true);
    colour(alto_, QPalette::Window, QColor(192, 192, 192), QPalette::WindowText, Qt::black);
    auto* tools = new QHBoxLayout(alto_);
    tools->setContentsMargins(2, 1, 2, 1);
    tools->setSpacing(1);
    // Both lambdas and `addButton` append to the same layout, so the strip's left-to-right order
    // is the order of the calls below.
    auto separator = [&] {
        auto* line = new QFrame(alto_);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        tools->addSpacing(3);
        tools->addWidget(line);
        tools->addSpacing(3);
    };
    // A read-only, unfocusable box 25 px wide on black in the given colour, followed by its
    // spinner with the same hint; the pair is returned for `std::tie`.
    auto valueBox = [&](const char* name, const char* spinnerName, const TriText& hint, const QColor& text) {
        auto* box = new QLineEdit(alto_);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(bold);
        box->setFixedWidth(kBoxWidth);
        box->setTextMargins(0, 0, 0, 0);
        box->setToolTip(hintText(hint, language));
        colour(box, QPalette::Base, Qt::black, QPalette::Text, text);
        auto* spinner = new UpDown(QString::fromLatin1(spinnerName), alto_);
        spinner->setToolTip(hintText(hint, language));
        spinner->setCursor(hand);
        spinner->setFixedHeight(kToolStripHeight - 4);
        tools->addWidget(box);
        tools->addWidget(spinner);
        tools->addSpacing(4);
        return std::pair{box, spinner};
    };

    paus_ = addButton("paus", hintText(texts::kSimPauseHint, language), glyphIcon(6));
    paus_->setCheckable(true);
    veloesec_ = new QSlider(Qt::Horizontal, alto_);
    veloesec_->setObjectName(QStringLiteral("veloesec"));
    // Interval = 196 - value: the start value 170 gives 26 ms, 195 gives 1 ms and 5 gives 191 ms,
    // so the right end is the fastest.
    veloesec_->setRange(5, 195);
    veloesec_->setTickInterval(10);
    veloesec_->setTickPosition(QSlider::NoTicks);
    veloesec_->setValue(170);
    veloesec_->setFixedWidth(kSliderWidth);
    veloesec_->setToolTip(hintText(texts::kSimSpeedHint, language));
    veloesec_->setCursor(hand);
    tools->addWidget(veloesec_);
    separator();
    std::tie(adue_, padue_) = valueBox("adue", "padue", texts::kSimAccelerationHint, Qt::white);
    std::tie(vdue_, pvdue_) = valueBox("vdue", "pvdue", texts::kSimVelocityHint, Qt::cyan);
    std::tie(sdue_, psdue_) = valueBox("sdue", "psdue", texts::kSimPositionHint, Qt::green);
    separator();
    partenza_ = addButton("partenza", hintText(texts::kSimStartHint, language), glyphIcon(7));
    aggiorna_ = addButton("aggiorna", hintText(texts::kSimNewHint, language), glyphIcon(8));
    separator();
    stampa_ = addButton("stampa", toQString(texts::kSimPrintHint), glyphIcon(1));
    aiuto_ = addButton("aiuto", hintText(texts::kSimHelpHint, language), glyphIcon(0));
    tools->addStretch(1);

    panel2_ = new QWidget(this);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setAutoFillBackground(true);

    sotto_ = new QFrame(this);
    sotto_->setObjectName(QStringLiteral("sotto"));
    sotto_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sotto_->setAutoFillBackground(true);
    colour(sotto_, QPalette::Window, QColor(192, 192, 192), QPalette::WindowText, Qt::black);
    // When the shell has measured its font (barHeight > 0) all three values come from the lab;
    // otherwise 35 and 25 are used, and the inset (35 - 25) / 2 = 5 centres the controls.
    const Lab& metrics = lab();
    const int barHeight = metrics.barHeight > 0 ? metrics.barHeight : kDefaultBarHeight;
    const int controlHeight = metrics.barHeight > 0 ? metrics.controlHeight : kDefaultControlHeight;
    const int controlInset = metrics.barHeight > 0 ? metrics.controlInset : (barHeight - controlHeight) / 2;
    sotto_->setFixedHeight(barHeight);
    // A raised frame 2 px larger on each side sits behind a centred black label; the frame is
    // stored at index bevel - 1, so bevels are numbered 1 to 4.
    auto panel = [&](const char* name, int left, int width, const QColor& text, int bevel) {
        auto* frame = new QFrame(sotto_);
        frame->setObjectName(QStringLiteral("Bevel%1").arg(bevel));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setGeometry(left - 2, controlInset - 2, width + 4, controlHeight + 4);
        bevels_[static_cast<std::size_t>(bevel - 1)] = frame;
        auto* label = new QLabel(sotto_);
        label->setObjectName(QString::fromLatin1(name));
        label->setAutoFillBackground(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        colour(label, QPalette::Window, Qt::black, QPalette::WindowText, text);
        label->setGeometry(left, controlInset, width, controlHeight);
        return label;
    };
    // The panels start at 10, 10 + 150 + 12 = 172, then 244 and 316.
    int left = 10;
    panel1_ = panel("Panel1", left, kFormulaWidth, Qt::white, 1);
    panel1_->setText(toQString(texts::kSimFormula));
    left += kFormulaWidth + kPanelGap;
    dsdue_ = panel("dsdue", left, kValuePanelWidth, Qt::green, 2);
    left += kValuePanelWidth + kPanelGap;
    dvdue_ = panel("dvdue", left, kValuePanelWidth, Qt::cyan, 3);
    left += kValuePanelWidth + kPanelGap;
    dadue_ = panel("dadue", left, kValuePanelWidth, Qt::white, 4);

    cadenza_ = new QTimer(this);
    cadenza_->setObjectName(QStringLiteral("cadenza"));
    // Matches the slider's start: 196 - 170 = 26 ms.
    cadenza_->setInterval(196 - veloesec_->value());
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // A 1 ms single shot: the repaint happens once control returns to the event loop, after the
    // drawing that started it.
    timer1_->setInterval(1);
    timer1_->setSingleShot(true);

    connect(paus_, &QToolButton::clicked, this, guard(this, &Tmsimret::pausClick));
    connect(veloesec_, &QSlider::valueChanged, this, guard(this, &Tmsimret::veloesecChange));
    connect(pvdue_, &UpDown::clicked, this, guard(this, &Tmsimret::pvdueClick));
    connect(padue_, &UpDown::clicked, this, guard(this, &Tmsimret::padueClick));
    connect(psdue_, &UpDown::clicked, this, guard(this, &Tmsimret::psdueClick));
    connect(partenza_, &QToolButton::clicked, this, guard(this, &Tmsimret::partenzaClick));
    connect(aggiorna_, &QToolButton::clicked, this, guard(this, &Tmsimret::aggiornaClick));
    connect(stampa_, &QToolButton::clicked, this, guard(this, &Tmsimret::stampaClick));
    connect(aiuto_, &QToolButton::clicked, this, guard(this, &Tmsimret::aiutoClick));
    connect(cadenza_, &QTimer::timeout, this, guard(this, &Tmsimret::cadenzaTimer));
    connect(timer1_, &QTimer::timeout, this, guard(this, &Tmsimret::timer1Timer));

    setWindowTitle(toQString(pick(texts::kSimulationCaption, language)));
    resize(kClientWidth, kClientHeight);
    // The image is made at the client size and the current pixel ratio before the widgets are
    // filled from `rail_`.
    picture() = render::makeImage(kClientWidth, kClientHeight, devicePixelRatioF());
    showChoice();
    showPanels();
    showControls();
}

// A 20×20 auto-raise icon button with no focus, appended to the end of the strip's layout.
QToolButton* Tmsimret::addButton(const char* name, const QString& hint, const QIcon& icon)
{
    auto* button = new QToolButton(alto_);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(customCursor(5));
    alto_->layout()->addWidget(button);
    return button;
}

// A reference into the shell's shared bitmaps, so the printing code, which looks images up by
// number, reaches the same image.
QImage& Tmsimret::picture() { return shell().sharedBitmap(simulation::kRailImage); }

// Returns early when the image already has the window's logical size and pixel ratio. Otherwise it
// makes a new image at the window size and copies the old one to its top-left corner, so growing
// the window keeps the drawing and shrinking it crops the drawing.
void Tmsimret::fitPicture()
{
    QImage& image = picture();
    const qreal ratio = devicePixelRatioF();
    if (!image.isNull() && image.deviceIndependentSize() == QSizeF(size()) && image.devicePixelRatio() == ratio) {
        return;
    }
    QImage fitted = render::makeImage(width(), height(), ratio);
    if (!image.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(QPoint(0, 0), image);
    }
    image = std::move(fitted);
}

// Only draws; callers ask for the repaint themselves.
void Tmsimret::drawOnPicture(const Scene& scene)
{
    QPainter painter(&picture());
    render::replay(scene, painter, Target::Working);
}

// Order: set up the rail from the motion, fit the image, draw the whole rail, fill the panels,
// then let `timer1_` repaint.
void Tmsimret::formActivate()
{
    rail_.activate(lab().motion);
    fitPicture();
    drawOnPicture(rail_.railScene(width(), height(), measure_));
    showPanels();
    timer1_->start();
}

void Tmsimret::timer1Timer()
{
    timer1_->stop();
    update();
}

// The check state follows `rail_.paused()`, not the button's own toggling.
void Tmsimret::pausClick()
{
    rail_.togglePause();
    paus_->setChecked(rail_.paused());
}

void Tmsimret::veloesecChange(int position) { cadenza_->setInterval(196 - position); }

void Tmsimret::pvdueClick(int step)
{
    rail_.stepVelocity(step);
    showChoice();
}

void Tmsimret::padueClick(int step)
{
    rail_.stepAcceleration(step);
    showChoice();
}

void Tmsimret::psdueClick(int step)
{
    rail_.stepStartPosition(step);
    showChoice();
}

// The timer starts only if `startRun` actually left the rail running.
void Tmsimret::partenzaClick()
{
    rail_.startRun();
    if (rail_.running()) {
        cadenza_->start();
    }
    showControls();
}

// `resetRun` returns the scene of the fresh rail; it is drawn on a fitted image and shown in full
// through `timer1_`.
void Tmsimret::aggiornaClick()
{
    fitPicture();
    drawOnPicture(rail_.resetRun(width(), height(), measure_, lab().motion));
    showPanels();
    showControls();
    timer1_->start();
}

void Tmsimret::cadenzaTimer()
{
    // A modal window waits for the user, maybe halfway through reading the motion
    // (a question of the conclusions): the run holds still until it closes, so
    // that its end cannot replace the motion beneath it.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    // Idle does nothing. Moved repaints only the band and the counter rectangles. Ended beeps,
    // stops the timer and re-enables the controls, and a recorded run hands the new motion to the
    // shell.
    const simulation::StepEvent event = rail_.advance(width(), lab().motion);
    switch (event.kind) {
    case simulation::StepKind::Idle: break;
    case simulation::StepKind::Moved: {
        const simulation::StepPicture step = rail_.stepPicture(event, width(), height(), measure_);
        drawOnPicture(step.scene);
        update(toQRect(step.band));
        update(toQRect(step.counter));
        break;
    }
    case simulation::StepKind::Ended:
        QApplication::beep();
        cadenza_->stop();
        showControls();
        if (event.recorded) {
            showNewMotion(shell());
        }
        break;
    }
}

// If the painter cannot begin on the printer, a message is shown and nothing is printed.
void Tmsimret::stampaClick()
{
    QPrinter& printer = shell().printer();
    QPainter painter;
    if (!painter.begin(&printer)) {
        shell().showMessage(text(texts::kPrintFailed, lab().language), "");
        return;
    }
    fitPicture();
    // Inverted (the black ground prints white) and as large as on the screen.
    const double scale = static_cast<double>(printer.resolution()) / (logicalDpiX() > 0 ? logicalDpiX() : 96);
    const Point corner{static_cast<int>(std::lround(width() * scale)), static_cast<int>(std::lround(height() * scale))};
    Scene page;
    page.add(Blit{simulation::kRailImage, {0, 0}, corner, BlitMode::Invert}, Style{});
    // The callback resolves the blit's image number through the shell's shared bitmaps.
    render::replay(page, painter, Target::Working, [this](int image) { return &shell().sharedBitmap(image); });
    painter.end();
}

void Tmsimret::aiutoClick() { shell().openHelp(texts::kSimulationHelpContext); }

void Tmsimret::showChoice()
{
    // The range is set before the position, so the position is applied within the new range.
    const auto show = [](UpDown* spinner, QLineEdit* box, const simulation::Spinner& state, const std::string& text) {
        spinner->setRange(state.minimum, state.maximum);
        spinner->setPosition(state.position);
        box->setText(toQString(text));
    };
    show(pvdue_, vdue_, rail_.velocitySpinner(), rail_.velocityBox());
    show(padue_, adue_, rail_.accelerationSpinner(), rail_.accelerationBox());
    show(psdue_, sdue_, rail_.positionSpinner(), rail_.positionBox());
}

void Tmsimret::showPanels()
{
    dsdue_->setText(toQString(rail_.positionPanel()));
    dvdue_->setText(toQString(rail_.velocityPanel()));
    dadue_->setText(toQString(rail_.accelerationPanel()));
}

// The three spinners share the single `spinners` flag.
void Tmsimret::showControls()
{
    const simulation::Controls& controls = rail_.controls();
    partenza_->setEnabled(controls.partenza);
    aggiorna_->setEnabled(controls.aggiorna);
    for (UpDown* spinner : {padue_, pvdue_, psdue_}) {
        spinner->setEnabled(controls.spinners);
    }
}

void Tmsimret::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& image = picture();
    const QRect covered(QPoint(0, 0), image.deviceIndependentSize().toSize());
    painter.drawImage(QPoint(0, 0), image);
    // Any part of the exposed rectangle that lies outside the image, as when the window has grown
    // before `fitPicture` runs, is filled with black.
    for (const QRect& rest : QRegion(event->rect()).subtracted(covered)) {
        painter.fillRect(rest, Qt::black);
    }
}

// The strip takes the top 30 px and Panel2 the 20 px below it, while the bottom bar stays pinned
// to the lower edge at its fixed height. The image is not refitted here.
void Tmsimret::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    alto_->setGeometry(0, 0, width(), kToolStripHeight);
    panel2_->setGeometry(0, kToolStripHeight, width(), kPanel2Height);
    sotto_->setGeometry(0, height() - sotto_->height(), width(), sotto_->height());
}

} // namespace quivela::gui
