/*
 * Runs the motion analysis each time the window is activated or a new motion arrives, and lays out
 * the result by hand in a sunken panel of bold labels. windowActivated passes askQuestion to the
 * core evaluation as a callback, so each question fills the same labels and waits on the shell's
 * modal yes/no box before the evaluation goes on. The final panel goes to showConclusions, or the
 * window closes on a refused motion. The explanation kept from each run feeds the Why? dialog.
 * panelAsks_ tells placePanel which of the two vertical placements to use, both after each fill
 * and on every resize.
 */
#include "gui/conclusions/conclusions_window.h"
#include "gui/shell/application.h"
#include "gui/shell/pictures.h"
#include "gui/shell/tool_button.h"
#include "gui/shell/qt_text.h"

#include <algorithm>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "conclusions/explanation.h"
#include "gui/conclusions/explanation_dialog.h"
#include "gui/shell/modal.h"
#include "texts/analysis_texts.h"
#include "texts/conclusion_texts.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

namespace {

constexpr int kClientWidth = 540;
constexpr int kClientHeight = 369;
constexpr int kLabelLeft = 8;
constexpr int kLabelTop = 8;
// Labels stack 24 pixels apart from (8, 8): label i sits at y = 8 + 24 × i, so the third label (i
// = 2) is at y = 56.
constexpr int kLabelStep = 24;

} // namespace

ConclusionsWindow::ConclusionsWindow(Shell& shell, QWidget* parent) : ToolWindow(shell, WindowConclusions, parent)
{
    setObjectName(QStringLiteral("Tfine"));
    setWindowTitle(toQString(pick(texts::kTitles[texts::TitleConclusions], lab().language)));
    QFont windowFont = font();
    windowFont.setPointSize(8);
    setFont(windowFont);

    bottomBar_ = new QToolBar(this);
    bottomBar_->setObjectName(QStringLiteral("barrasotto"));
    helpButton_ = addToolButton(bottomBar_, "aiuto", glyphIcon(Glyph::Help), QStringLiteral("aiuto"));
    helpButton_->setAutoRaise(false); // this one keeps its raised frame
    connect(helpButton_, &QToolButton::clicked, this, guard(this, &ConclusionsWindow::showHelp));
    whyButton_ = new QToolButton(bottomBar_);
    whyButton_->setObjectName(QStringLiteral("why"));
    whyButton_->setText(toQString(pick(texts::kWhy, lab().language)));
    whyButton_->setToolTip(toQString(pick(texts::kWhyHint, lab().language)));
    // Stays disabled until an evaluation produces a non-empty explanation.
    whyButton_->setEnabled(false);
    bottomBar_->addWidget(whyButton_);
    connect(whyButton_, &QToolButton::clicked, this, guard(this, &ConclusionsWindow::explainVerdict));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bottomBar_);
    layout->addStretch();

    // Placed by hand, outside the layout.
    panel2_ = new QFrame(this);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont labelFont = windowFont;
    labelFont.setBold(true);
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    // The labels are created once here; later calls only change their text, size and visibility.
    for (int i = 0; i < conclusions::kPanelLabels; ++i) {
        auto* label = new QLabel(panel2_);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setFont(labelFont);
        label->setPalette(black);
        label->move(kLabelLeft, kLabelTop + kLabelStep * i);
        labels_[static_cast<std::size_t>(i)] = label;
    }
    // Hidden until a question or a result fills it.
    panel2_->hide();
    resize(kClientWidth, kClientHeight);
}

int ConclusionsWindow::letterWidth() const { return QFontMetrics(font()).horizontalAdvance(QLatin1Char('a')); }

int ConclusionsWindow::letterHeight() const { return QFontMetrics(font()).height(); }

int ConclusionsWindow::labelHeight() const { return QFontMetrics(labels_[0]->font()).height(); }

// The width is a count of letter units times the width of "a", widened to fit each shown label
// plus a right margin. For example, 40 units at 6 pixels give 240, but a shown label at x = 8 that
// is 250 wide raises it to 8 + 250 + 8 = 266.
int ConclusionsWindow::panelWidth(int letterUnits) const
{
    // Never narrower than its widest shown label, so no number is cut off.
    int width = letterUnits * letterWidth();
    for (const QLabel* label : labels_) {
        if (!label->isHidden()) {
            width = std::max(width, label->x() + label->width() + kLabelLeft);
        }
    }
    return width;
}

void ConclusionsWindow::showHelp() { shell().openHelp(*helpTopic()); }

void ConclusionsWindow::explainVerdict()
{
    ExplanationDialog dialog(shell(), explanation_, this);
    runModal(dialog);
}

void ConclusionsWindow::windowActivated()
{
    // A question box can activate the window again while the evaluation is still asking, and that
    // activation returns here at once.
    if (evaluating_) {
        return;
    }
    update();
    // The flag is cleared by the destructor, so it also resets when the evaluation throws and the
    // guarded handler reports the error. Without this the window would never evaluate again.
    struct Evaluating {
        bool& flag;
        explicit Evaluating(bool& f) : flag(f) { flag = true; }
        ~Evaluating() { flag = false; }
    } guard(evaluating_);

    Lab& l = lab();
    const conclusions::Conclusions result = conclusions::evaluateConclusions(
        l.motion, l.language, [this](const conclusions::LineQuestion& q) { return askQuestion(q); });
    explanation_ = conclusions::explainConclusions(l.motion, result, l.language);
    // Why? is enabled from this run's explanation even when the motion is then refused.
    whyButton_->setEnabled(!explanation_.empty());
    // A refused motion shows the invalid-data message and closes the window, without showing the
    // panel.
    if (result.outcome == conclusions::Outcome::refused) {
        shell().showMessage(text(texts::kInvalidData, l.language), "");
        closeWindow();
        return;
    }
    showConclusions(result.panel);
}

bool ConclusionsWindow::askQuestion(const conclusions::LineQuestion& question)
{
    // Every label shows while asking, also the second point's after a uniform result hid them.
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i]->setText(toQString(question.labels[i]));
        labels_[i]->adjustSize();
        labels_[i]->show();
    }
    // Here the height is in letter units times the window font's height, while showConclusions
    // multiplies by the bold label font's height.
    panel2_->resize(panelWidth(question.panelWidthUnits), question.panelHeightUnits * letterHeight());
    panelAsks_ = true;
    placePanel();
    panel2_->show();
    panel2_->raise();

    // The lab's screen height is used when set; zero or less falls back to the window's current
    // screen.
    int screenHeight = lab().screenHeight;
    if (screenHeight <= 0 && screen() != nullptr) {
        screenHeight = screen()->geometry().height();
    }
    // The box's top-left corner sits a third of the window width across and two thirds of the
    // screen height down; a 540-pixel window on a 768-pixel screen gives (180, 512).
    const QPoint topLeft(width() / 3, 2 * screenHeight / 3);
    return shell().ask(std::string(question.text), &topLeft);
}

void ConclusionsWindow::showConclusions(const conclusions::ConclusionsPanel& panel)
{
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i]->setText(toQString(panel.labels[i].text));
        labels_[i]->adjustSize();
        labels_[i]->setVisible(panel.labels[i].visible);
    }
    // Hidden labels do not widen the panel, because panelWidth skips them.
    panel2_->resize(panelWidth(panel.widthUnits), panel.heightUnits * labelHeight());
    panelAsks_ = false;
    placePanel();
    panel2_->show();
    panel2_->raise();
}

void ConclusionsWindow::placePanel()
{
    // Centred across; a question's panel stands in the upper part, above the box.
    const int top = panelAsks_ ? height() / 6 : (height() - panel2_->height()) / 2;
    // For example, a 300-pixel panel in a 540-pixel window starts at x = 120.
    panel2_->move((width() - panel2_->width()) / 2, top);
}

void ConclusionsWindow::resizeEvent(QResizeEvent* event)
{
    // Maximised, restored or resized by hand, the window keeps its panel in place.
    ToolWindow::resizeEvent(event);
    placePanel();
}

} // namespace quivela::gui
