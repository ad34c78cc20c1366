/*
 * Keeps the graph window's bottom bar in step with its toggles. resetFittingControls returns
 * everything to its start when the motion is new, and showFitBoxes fills the four value boxes.
 * updateBottomBar shows the bar and refreshes the uncertainty line through updateQualityTexts.
 * boxesShowParabola_ remembers which fit the boxes hold, so the quality texts match the values.
 * placeManualBoxes and releaseFailedFits lay the row out again after a toggle or a failed fit.
 */
#include "gui/graphs/graph_window.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "graphs/fit_analysis.h"

// The graph window's fit boxes: the bottom bar with the fit's values, their
// uncertainties, the manual line's boxes, and the controls a new motion resets.
namespace quivela::gui {

// Called when the motion's rescale flag is set. The spinner values change under blockers so that
// no nested redraw starts, and clearing the flag at the end makes this happen once per motion.
void GraphWindow::resetFittingControls()
{
    for (QLabel* box : fitBoxes_) {
        box->hide();
    }
    for (QLabel* box : manualBoxes_) {
        box->hide();
    }
    manualButton_->setChecked(false);
    shiftBox_->setEnabled(false);
    rotationBox_->setEnabled(false);
    {
        const QSignalBlocker shift(shiftBox_);
        const QSignalBlocker rotation(rotationBox_);
        shiftBox_->setValue(0);
        rotationBox_->setValue(30);
    }
    if (parabolaButton_ != nullptr) {
        parabolaButton_->setChecked(false);
    }
    lineButton_->setChecked(false);
    updateBottomBar();
    graphs::rescaleFlag(lab().motion, graphKind_) = false;
}

void GraphWindow::showFitBoxes(bool parabola, bool visible)
{
    const auto boxTexts = graphs::fitBoxTexts(lab().motion, graphKind_, parabola);
    for (std::size_t i = 0; i < fitBoxes_.size(); ++i) {
        fitBoxes_[i]->setText(QString::fromStdString(boxTexts[i]));
        setBoxColours(fitBoxes_[i], parabola ? graphs::kParabolaGreen : colors::aqua);
        fitBoxes_[i]->setVisible(visible);
    }
    // Read by updateQualityTexts, so the uncertainties shown always belong to the fit now in the
    // boxes.
    boxesShowParabola_ = parabola;
}

void GraphWindow::updateBottomBar()
{
    bottomBar_->setVisible(isDown(parabolaButton_) || isDown(lineButton_) || isDown(manualButton_));
    // Every change to the bar's visibility also refreshes the quality texts, because they depend
    // on whether a fit is shown.
    updateQualityTexts();
}

// Each fit box's uncertainty (or R²) as its tooltip and, while the toggle is
// down, in a line of its own under the box.
void GraphWindow::updateQualityTexts()
{
    const bool parabola = boxesShowParabola_;
    // One box stands for the whole row, which showFitBoxes shows and hides together.
    const bool fitShown = !fitBoxes_[1]->isHidden();
    const auto qualityTexts = graphs::fitQualityTexts(lab().motion, graphKind_, parabola, lab().language);
    for (std::size_t i = 0; i < fitBoxes_.size(); ++i) {
        // With no fit shown the text is empty, which clears the tooltip and hides the box under
        // it.
        const QString quality = fitShown ? QString::fromStdString(qualityTexts[i]) : QString();
        fitBoxes_[i]->setToolTip(quality);
        uncertaintyBoxes_[i]->setText(quality);
        setBoxColours(uncertaintyBoxes_[i], parabola ? graphs::kParabolaGreen : colors::aqua);
        uncertaintyBoxes_[i]->setVisible(!quality.isEmpty());
    }
    // The line appears only while a fit is shown and the uncertainties toggle is down; raise()
    // keeps it above the window's other children.
    uncertaintyBar_->setVisible(fitShown && isDown(uncertaintiesButton_));
    uncertaintyBar_->raise();
}

// Once the widths are 100, a shown fourth box at 310 places the manual boxes at 420 and 530;
// otherwise they go to 20 and 130.
void GraphWindow::placeManualBoxes()
{
    const QLabel* last = fitBoxes_[3];
    const int left = last->isHidden() ? 20 : last->x() + last->width() + 10;
    manualBoxes_[0]->move(left, manualBoxes_[0]->y());
    manualBoxes_[1]->move(left + manualBoxes_[0]->width() + 10, manualBoxes_[1]->y());
}

// Raises any failed fit and hides its boxes, so that fit is not tried again on the next build,
// then lays out the row again.
void GraphWindow::releaseFailedFits(const graphs::GraphPicture& picture)
{
    if (picture.parabolaFailed && parabolaButton_ != nullptr) {
        parabolaButton_->setChecked(false);
        showFitBoxes(true, false);
    }
    if (picture.lineFailed) {
        lineButton_->setChecked(false);
        showFitBoxes(false, false);
    }
    updateBottomBar();
    placeManualBoxes();
}

} // namespace quivela::gui
