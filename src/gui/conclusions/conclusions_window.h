#pragma once
// The conclusions window: on every activation it classifies the current motion,
// asks about points that miss a line, and states the kind of motion and its laws.
#include <array>
#include <string>
#include <vector>

#include "conclusions/conclusions.h"
#include "gui/shell/tool_window.h"

class QFrame;
class QLabel;
class QToolBar;
class QToolButton;

namespace quivela::gui {

class ConclusionsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ConclusionsWindow(Shell& shell, QWidget* parent = nullptr);

    // The whole evaluation; switching back to the window repeats it and its questions.
    void windowActivated() override;
    void motionArrived() override { windowActivated(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showHelp(); // aiutoClick
    std::optional<HelpTopic> helpTopic() const override { return HelpTopic::Conclusions; }
    void explainVerdict(); // "Why?"
    bool askQuestion(const conclusions::LineQuestion& question);
    void showConclusions(const conclusions::ConclusionsPanel& panel);
    int letterWidth() const;  // width of "a" in the window's font
    int letterHeight() const; // height of "A" in the window's font
    int labelHeight() const;
    int panelWidth(int letterUnits) const;
    void placePanel();

    QToolBar* bottomBar_ = nullptr;
    QToolButton* helpButton_ = nullptr;
    QToolButton* whyButton_ = nullptr;
    std::vector<std::string> explanation_; // of the last verdict
    QFrame* panel2_ = nullptr;
    std::array<QLabel*, conclusions::kPanelLabels> labels_{};
    // A question box is modal: an activation it causes must not start another evaluation.
    bool evaluating_ = false;
    bool panelAsks_ = false; // the panel shows a question's points
};

} // namespace quivela::gui
