/*
 * Tool window that animates a motion on a rail. Its parts are a tool strip (pause, speed, three
 * read-only value boxes with spinners, start, new run, print, help), a black area drawn into the
 * shell's shared image kRailImage, and a lower panel of formula and value labels. rail_ holds the
 * run's state and hands back Scene drawings. This class replays each Scene onto the shared image,
 * repaints only the changed areas, and copies rail_'s spinners, panels and control flags into the
 * widgets. Activation and the new-run command draw the rail and leave the full repaint to a 1 ms
 * single-shot timer.
 */
#include "gui/simulation/simulation_window.h"
#include "gui/shell/application.h"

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

#include "gui/shell/pictures.h"
#include "gui/shell/tool_button.h"
#include "gui/shell/qt_text.h"
#include "gui/simulation/up_down.h"
#include "texts/graph_texts.h"
#include "texts/simulation_texts.h"

namespace quivela::gui {

namespace {

// Client size of the window as designed; the rail's zero and unit come from its width.
constexpr int kClientWidth = 519;
constexpr int kClientHeight = 364;
// resizeEvent places the tool strip in the top 30 pixels and Panel2 in the 20 below it.
constexpr int kToolStripHeight = 30;
constexpr int kPanel2Height = 20;
constexpr int kBoxWidth = 25;
constexpr int kFormulaWidth = 150;
constexpr int kValuePanelWidth = 60;
constexpr int kPanelGap = 12;
constexpr int kSliderWidth = 100;
// Layout metrics of a shell that has not measured its font yet.
constexpr int kDefaultBarHeight = 35;
// Used only while lab().barHeight is 0 or less; the control inset then becomes (35 - 25) / 2 = 5.
constexpr int kDefaultControlHeight = 25;

// Prefers the screen width stored in the Lab. Without one it asks the primary screen, and with no
// screen at all it takes 1024. The result sizes the rail along with the design width.
int screenWidthOf(const Lab& lab)
{
    if (lab.screenWidth > 0) {
        return lab.screenWidth;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size().width() : 1024;
}

// Picks the hint in the current language, shortens it with texts::shortHint, and converts it for
// Qt.
QString hintText(const TriText& hint, int language) { return toQString(texts::shortHint(pick(hint, language))); }

// The background is set for every colour group, but the foreground is set per group, so that the
// disabled foreground can differ.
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

QRect toQRect(const Rectangle& r)
{
    // Accepts corners in either order. For example, topLeft (10,40) with bottomRight (4,20) gives
    // a rectangle at (4,20) sized 6 x 20.
    const int left = std::min(r.topLeft.x, r.bottomRight.x);
    const int top = std::min(r.topLeft.y, r.bottomRight.y);
    return {left, top, std::abs(r.bottomRight.x - r.topLeft.x), std::abs(r.bottomRight.y - r.topLeft.y)};
}

} // namespace

// rail_ is built from the screen width, the 519-pixel design width and lab().motion before the
// body runs. The body builds the strip, the lower panel and both timers, then shows rail_'s first
// values.
SimulationWindow::SimulationWindow(Shell& shell, QWidget* parent)
    : ToolWindow(shell, WindowSimulation, parent),
      rail_(screenWidthOf(shell.lab()), kClientWidth, shell.lab().motion)
{
    const int language = lab().language;
    setObjectName(QStringLiteral("msimret"));
    // paintEvent covers every pixel it is asked for, with the image or with black, so Qt need not
    // clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    QFont eightPoint = font();
    eightPoint.setPointSize(8);
    setFont(eightPoint);
    colour(this, QPalette::Window, Qt::black, QPalette::WindowText, Qt::white);
    QFont bold = eightPoint;
    bold.setBold(true);
    const QCursor hand = handCursor();

    toolBar_ = new QWidget(this);
    toolBar_->setObjectName(QStringLiteral("alto"));
    toolBar_->setAutoFillBackground(true);
    colour(toolBar_, QPalette::Window, QColor(192, 192, 192), QPalette::WindowText, Qt::black);
    auto* tools = new QHBoxLayout(toolBar_);
    tools->setContentsMargins(2, 1, 2, 1);
    tools->setSpacing(1);
    // Puts a sunken vertical line between groups of the strip, with 3 pixels of space on each
    // side.
    auto separator = [&] {
        auto* line = new QFrame(toolBar_);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        tools->addSpacing(3);
        tools->addWidget(line);
        tools->addSpacing(3);
    };
    // Each value is a 25-pixel, bold, read-only box that never takes focus, with coloured text on
    // black. Its UpDown spinner follows it and shares its hint. The pair is returned so that
    // std::tie can store both members.
    auto valueBox = [&](const char* name, const char* spinnerName, const TriText& hint, const QColor& text) {
        auto* box = new QLineEdit(toolBar_);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(bold);
        box->setFixedWidth(kBoxWidth);
        box->setTextMargins(0, 0, 0, 0);
        box->setToolTip(hintText(hint, language));
        colour(box, QPalette::Base, Qt::black, QPalette::Text, text);
        auto* spinner = new UpDown(QString::fromLatin1(spinnerName), toolBar_);
        spinner->setToolTip(hintText(hint, language));
        spinner->setCursor(hand);
        // 30 - 4 = 26 pixels keeps the spinner inside the strip and its 1-pixel top and bottom
        // margins.
        spinner->setFixedHeight(kToolStripHeight - 4);
        tools->addWidget(box);
        tools->addWidget(spinner);
        tools->addSpacing(4);
        return std::pair{box, spinner};
    };

    pauseButton_ = addButton("paus", hintText(texts::kSimPauseHint, language), glyphIcon(Glyph::Pause));
    // Checkable, so that togglePause can set its checked state from rail_.paused().
    pauseButton_->setCheckable(true);
    speedSlider_ = new QSlider(Qt::Horizontal, toolBar_);
    speedSlider_->setObjectName(QStringLiteral("veloesec"));
    // The timer interval is 196 minus this value. The start value 170 gives 26 ms a step, 5 gives
    // 191 ms and 195 gives 1 ms, so moving right runs faster.
    speedSlider_->setRange(5, 195);
    speedSlider_->setTickInterval(10);
    speedSlider_->setTickPosition(QSlider::NoTicks);
    speedSlider_->setValue(170);
    speedSlider_->setFixedWidth(kSliderWidth);
    speedSlider_->setToolTip(hintText(texts::kSimSpeedHint, language));
    speedSlider_->setCursor(hand);
    tools->addWidget(speedSlider_);
    separator();
    // The strip order is acceleration, velocity, position, in white, cyan and green, the same
    // colours as the lower panel's labels.
    std::tie(accelerationField_, accelerationStepper_) = valueBox("adue", "padue", texts::kSimAccelerationHint, Qt::white);
    std::tie(velocityField_, velocityStepper_) = valueBox("vdue", "pvdue", texts::kSimVelocityHint, Qt::cyan);
    std::tie(positionField_, positionStepper_) = valueBox("sdue", "psdue", texts::kSimPositionHint, Qt::green);
    separator();
    startButton_ = addButton("partenza", hintText(texts::kSimStartHint, language), glyphIcon(Glyph::Start));
    prepareButton_ = addButton("aggiorna", hintText(texts::kSimNewHint, language), glyphIcon(Glyph::NewRun));
    separator();
    // This hint goes through toQString alone, with no language pick and no shortening.
    printButton_ = addButton("stampa", toQString(texts::kSimPrintHint), glyphIcon(Glyph::Print));
    helpButton_ = addButton("aiuto", hintText(texts::kSimHelpHint, language), glyphIcon(Glyph::Help));
    // The stretch keeps every control packed to the left of the strip.
    tools->addStretch(1);

    panel2_ = new QWidget(this);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setAutoFillBackground(true);

    lowerPanel_ = new QFrame(this);
    lowerPanel_->setObjectName(QStringLiteral("sotto"));
    lowerPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lowerPanel_->setAutoFillBackground(true);
    colour(lowerPanel_, QPalette::Window, QColor(192, 192, 192), QPalette::WindowText, Qt::black);
    const Lab& metrics = lab();
    // A positive barHeight means the shell has measured its font, and then all three metrics come
    // from the Lab; otherwise 35, 25 and an inset of 5 apply.
    const int barHeight = metrics.barHeight > 0 ? metrics.barHeight : kDefaultBarHeight;
    const int controlHeight = metrics.barHeight > 0 ? metrics.controlHeight : kDefaultControlHeight;
    const int controlInset = metrics.barHeight > 0 ? metrics.controlInset : (barHeight - controlHeight) / 2;
    lowerPanel_->setFixedHeight(barHeight);
    // Each value label sits on a raised frame that is 2 pixels larger on every side. The frame is
    // named Bevel1 to Bevel4 and kept in bevels_ at its number minus 1. Both are placed by hand
    // inside the lower panel.
    auto panel = [&](const char* name, int left, int width, const QColor& text, int bevel) {
        auto* frame = new QFrame(lowerPanel_);
        frame->setObjectName(QStringLiteral("Bevel%1").arg(bevel));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setGeometry(left - 2, controlInset - 2, width + 4, controlHeight + 4);
        bevels_[static_cast<std::size_t>(bevel - 1)] = frame;
        auto* label = new QLabel(lowerPanel_);
        label->setObjectName(QString::fromLatin1(name));
        label->setAutoFillBackground(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        colour(label, QPalette::Window, Qt::black, QPalette::WindowText, text);
        label->setGeometry(left, controlInset, width, controlHeight);
        return label;
    };
    // From 10 pixels in: Panel1 at 10, 150 wide, then position at 172, velocity at 244 and
    // acceleration at 316, each 60 wide with 12-pixel gaps.
    int left = 10;
    panel1_ = panel("Panel1", left, kFormulaWidth, Qt::white, 1);
    panel1_->setText(toQString(texts::kSimFormula));
    left += kFormulaWidth + kPanelGap;
    positionLabel_ = panel("dsdue", left, kValuePanelWidth, Qt::green, 2);
    left += kValuePanelWidth + kPanelGap;
    velocityLabel_ = panel("dvdue", left, kValuePanelWidth, Qt::cyan, 3);
    left += kValuePanelWidth + kPanelGap;
    accelerationLabel_ = panel("dadue", left, kValuePanelWidth, Qt::white, 4);

    animationTimer_ = new QTimer(this);
    animationTimer_->setObjectName(QStringLiteral("cadenza"));
    // 196 - 170 = 26 ms a step until the slider moves.
    animationTimer_->setInterval(196 - speedSlider_->value());
    wholePictureTimer_ = new QTimer(this);
    wholePictureTimer_->setObjectName(QStringLiteral("Timer1"));
    // A 1 ms single shot, so the full update() after a redraw runs from the event loop once the
    // current handler has returned.
    wholePictureTimer_->setInterval(1);
    wholePictureTimer_->setSingleShot(true);

    connect(pauseButton_, &QToolButton::clicked, this, guard(this, &SimulationWindow::togglePause));
    connect(speedSlider_, &QSlider::valueChanged, this, guard(this, &SimulationWindow::changeSpeed));
    connect(velocityStepper_, &UpDown::clicked, this, guard(this, &SimulationWindow::stepVelocity));
    connect(accelerationStepper_, &UpDown::clicked, this, guard(this, &SimulationWindow::stepAcceleration));
    connect(positionStepper_, &UpDown::clicked, this, guard(this, &SimulationWindow::stepPosition));
    connect(startButton_, &QToolButton::clicked, this, guard(this, &SimulationWindow::start));
    connect(prepareButton_, &QToolButton::clicked, this, guard(this, &SimulationWindow::prepareRail));
    connect(printButton_, &QToolButton::clicked, this, guard(this, &SimulationWindow::printWindow));
    connect(helpButton_, &QToolButton::clicked, this, guard(this, &SimulationWindow::showHelp));
    connect(animationTimer_, &QTimer::timeout, this, guard(this, &SimulationWindow::animationStep));
    connect(wholePictureTimer_, &QTimer::timeout, this, guard(this, &SimulationWindow::showWholePicture));

    setWindowTitle(toQString(pick(texts::kSimulationCaption, language)));
    // The client takes its design size before the image is made at that same size and the widget's
    // pixel ratio.
    resize(kClientWidth, kClientHeight);
    // picture() is the shell's shared image, so this assignment replaces the image that the shell
    // holds at kRailImage.
    picture() = render::makeImage(kClientWidth, kClientHeight, devicePixelRatioF());
    // The spinners, panels and enabled state show rail_'s values before the first activation.
    showChoice();
    showPanels();
    showControls();
}

QToolButton* SimulationWindow::addButton(const char* name, const QString& hint, const QIcon& icon)
{
    // toolBar_ is a plain widget with an QHBoxLayout, so the button is appended through that
    // layout.
    QToolButton* button = addToolButton(toolBar_, name, icon, hint);
    button->setIconSize(QSize(20, 20));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(handCursor());
    return button;
}

// The picture lives in the shell, not in this window; printing looks it up again by the same
// index.
QImage& SimulationWindow::picture() { return shell().sharedBitmap(simulation::kRailImage); }

// Keeps the image when it already matches the widget's size and pixel ratio. Otherwise it makes
// one of the widget's size and copies the old one into its top-left corner, so a larger window
// keeps what was drawn and a smaller one crops it.
void SimulationWindow::fitPicture()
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

void SimulationWindow::drawOnPicture(const Scene& scene)
{
    // Draws onto the image, not onto the screen; paintEvent later copies the image to the window.
    QPainter painter(&picture());
    render::replay(scene, painter, Target::Working);
}

void SimulationWindow::windowActivated()
{
    // rail_ takes the current motion before its rail scene is drawn, at the size the image has
    // just been fitted to.
    rail_.activate(lab().motion);
    fitPicture();
    drawOnPicture(rail_.railScene(width(), height(), measure_));
    showPanels();
    wholePictureTimer_->start();
}

void SimulationWindow::showWholePicture()
{
    wholePictureTimer_->stop();
    // Repaints the whole window from the image.
    update();
}

void SimulationWindow::togglePause()
{
    rail_.togglePause();
    // The checked state comes from rail_, not from the click, so the two agree after each click.
    pauseButton_->setChecked(rail_.paused());
}

void SimulationWindow::changeSpeed(int position) { animationTimer_->setInterval(196 - position); }

void SimulationWindow::stepVelocity(int step)
{
    // rail_ applies the step. showChoice then copies all three spinners and boxes back, not only
    // the one that was stepped.
    rail_.stepVelocity(step);
    showChoice();
}

void SimulationWindow::stepAcceleration(int step)
{
    rail_.stepAcceleration(step);
    showChoice();
}

void SimulationWindow::stepPosition(int step)
{
    rail_.stepStartPosition(step);
    showChoice();
}

void SimulationWindow::start()
{
    rail_.startRun();
    // The animation timer starts only when rail_ has accepted the run. The controls are refreshed
    // either way, from rail_'s flags.
    if (rail_.running()) {
        animationTimer_->start();
    }
    showControls();
}

void SimulationWindow::prepareRail()
{
    fitPicture();
    // resetRun resets the run from the current motion and returns the scene to draw. Then come the
    // panels, the controls and, through the timer, a full repaint.
    drawOnPicture(rail_.resetRun(width(), height(), measure_, lab().motion));
    showPanels();
    showControls();
    wholePictureTimer_->start();
}

void SimulationWindow::animationStep()
{
    // A modal window waits for the user, maybe halfway through reading the motion
    // (a question of the conclusions): the run holds still until it closes, so
    // that its end cannot replace the motion beneath it.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    // advance reads the window width and the current motion, and reports what this tick did.
    const simulation::StepEvent event = rail_.advance(width(), lab().motion);
    switch (event.kind) {
    case simulation::StepKind::Idle: break;
    case simulation::StepKind::Moved: {
        const simulation::StepPicture step = rail_.stepPicture(event, width(), height(), measure_);
        drawOnPicture(step.scene);
        // Only the moved band and the counter are repainted, not the whole window.
        update(toQRect(step.band));
        update(toQRect(step.counter));
        break;
    }
    case simulation::StepKind::Ended:
        // The run ends with a beep and the timer stops. The controls follow rail_'s flags again.
        // When the run recorded a motion, every open tool window shows it.
        QApplication::beep();
        animationTimer_->stop();
        showControls();
        if (event.recorded) {
            showNewMotion(shell());
        }
        break;
    }
}

void SimulationWindow::printWindow()
{
    QPrinter& printer = shell().printer();
    QPainter painter;
    if (!painter.begin(&printer)) {
        // When the printer cannot begin, the message window reports it and nothing is printed.
        shell().showMessage(text(texts::kPrintFailed, lab().language), "");
        return;
    }
    fitPicture();
    // Inverted (the black ground prints white) and as large as on the screen.
    const double scale = static_cast<double>(printer.resolution()) / (logicalDpiX() > 0 ? logicalDpiX() : 96);
    const Point corner{static_cast<int>(std::lround(width() * scale)), static_cast<int>(std::lround(height() * scale))};
    Scene page;
    // The blit names the image by its index, and the lambda below resolves that index to the
    // shell's shared image.
    page.add(Blit{simulation::kRailImage, {0, 0}, corner, BlitMode::Invert}, Style{});
    render::replay(page, painter, Target::Working, [this](int image) { return &shell().sharedBitmap(image); });
    painter.end();
}

void SimulationWindow::showHelp() { shell().openHelp(*helpTopic()); }

void SimulationWindow::showChoice()
{
    const auto show = [](UpDown* spinner, QLineEdit* box, const simulation::Spinner& state, const std::string& text) {
        // The range goes in before the position, so the position is set against the new limits.
        spinner->setRange(state.minimum, state.maximum);
        spinner->setPosition(state.position);
        box->setText(toQString(text));
    };
    show(velocityStepper_, velocityField_, rail_.velocitySpinner(), rail_.velocityBox());
    show(accelerationStepper_, accelerationField_, rail_.accelerationSpinner(), rail_.accelerationBox());
    show(positionStepper_, positionField_, rail_.positionSpinner(), rail_.positionBox());
}

void SimulationWindow::showPanels()
{
    positionLabel_->setText(toQString(rail_.positionPanel()));
    velocityLabel_->setText(toQString(rail_.velocityPanel()));
    accelerationLabel_->setText(toQString(rail_.accelerationPanel()));
}

void SimulationWindow::showControls()
{
    const simulation::Controls& controls = rail_.controls();
    startButton_->setEnabled(controls.partenza);
    prepareButton_->setEnabled(controls.aggiorna);
    // The three spinners share a single flag.
    for (UpDown* spinner : {accelerationStepper_, velocityStepper_, positionStepper_}) {
        spinner->setEnabled(controls.spinners);
    }
}

void SimulationWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& image = picture();
    const QRect covered(QPoint(0, 0), image.deviceIndependentSize().toSize());
    painter.drawImage(QPoint(0, 0), image);
    // Any part of the damaged area that the image does not cover is filled with black, as when the
    // window has grown but the image has not been fitted yet.
    for (const QRect& rest : QRegion(event->rect()).subtracted(covered)) {
        painter.fillRect(rest, Qt::black);
    }
}

void SimulationWindow::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    // The strip and Panel2 keep their heights at the top and the lower panel keeps its height at
    // the bottom. The image is fitted again only on activation, a new run or a print.
    toolBar_->setGeometry(0, 0, width(), kToolStripHeight);
    panel2_->setGeometry(0, kToolStripHeight, width(), kPanel2Height);
    lowerPanel_->setGeometry(0, height() - lowerPanel_->height(), width(), lowerPanel_->height());
}

} // namespace quivela::gui
