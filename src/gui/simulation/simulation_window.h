#pragma once
// The rail simulation window: a cart runs along a ruler, leaves a mark every
// simulated second, and its motion becomes the current motion when it has left
// the window. The picture lives in shared image 4; the window shows it.
#include <array>

#include "gui/shell/tool_window.h"
#include "render/scene_painter.h"
#include "simulation/rail_simulation.h"

class QFrame;
class QLabel;
class QLineEdit;
class QSlider;
class QTimer;
class QToolButton;

namespace quivela::gui {

class UpDown;

class SimulationWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SimulationWindow(Shell& shell, QWidget* parent = nullptr);

    // Prepares the rail with the chosen values, every time the window becomes active.
    void windowActivated() override;

    void togglePause(); // pausClick
    void changeSpeed(int position); // veloesecChange
    void stepVelocity(int step); // pvdueClick
    void stepAcceleration(int step); // padueClick
    void stepPosition(int step); // psdueClick
    void start(); // partenzaClick
    void prepareRail(); // aggiornaClick
    // One animation step (the timer `cadenza` calls it).
    void animationStep();
    // Shows the whole picture once after a preparation (the one-shot `Timer1`).
    void showWholePicture();
    void printWindow(); // stampaClick
    void showHelp(); // aiutoClick
    std::optional<HelpTopic> helpTopic() const override { return HelpTopic::Simulation; }

    const simulation::RailSimulation& rail() const { return rail_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage& picture();
    // Image 4 at the client's size, keeping what it holds.
    void fitPicture();
    void drawOnPicture(const Scene& scene);
    void showChoice();
    void showPanels();
    void showControls();
    QToolButton* addButton(const char* name, const QString& hint, const QIcon& icon);

    render::QtTextMeasure measure_;
    simulation::RailSimulation rail_;

    QWidget* toolBar_ = nullptr;
    QToolButton* pauseButton_ = nullptr;
    QSlider* speedSlider_ = nullptr;
    QLineEdit* accelerationField_ = nullptr;
    QLineEdit* velocityField_ = nullptr;
    QLineEdit* positionField_ = nullptr;
    UpDown* accelerationStepper_ = nullptr;
    UpDown* velocityStepper_ = nullptr;
    UpDown* positionStepper_ = nullptr;
    QToolButton* startButton_ = nullptr;
    QToolButton* prepareButton_ = nullptr;
    QToolButton* printButton_ = nullptr;
    QToolButton* helpButton_ = nullptr;
    QWidget* panel2_ = nullptr;
    QFrame* lowerPanel_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* positionLabel_ = nullptr;
    QLabel* velocityLabel_ = nullptr;
    QLabel* accelerationLabel_ = nullptr;
    std::array<QFrame*, 4> bevels_{};
    QTimer* animationTimer_ = nullptr;
    QTimer* wholePictureTimer_ = nullptr;
};

} // namespace quivela::gui
