#pragma once
// The rail simulation window: a cart runs along a ruler, leaves a mark every
// simulated second, and its motion becomes the current motion when it has left
// the window. The picture lives in shared image 4; the window shows it.
#include <array>

#include "gui/tool_window.h"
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

class Tmsimret : public ToolWindow {
    Q_OBJECT
public:
    explicit Tmsimret(Shell& shell, QWidget* parent = nullptr);

    // Prepares the rail with the chosen values, every time the window becomes active.
    void formActivate() override;

    void pausClick();
    void veloesecChange(int position);
    void pvdueClick(int step);
    void padueClick(int step);
    void psdueClick(int step);
    void partenzaClick();
    void aggiornaClick();
    // One animation step (the timer `cadenza` calls it).
    void cadenzaTimer();
    // Shows the whole picture once after a preparation (the one-shot `Timer1`).
    void timer1Timer();
    void stampaClick();
    void aiutoClick();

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

    QWidget* alto_ = nullptr;
    QToolButton* paus_ = nullptr;
    QSlider* veloesec_ = nullptr;
    QLineEdit* adue_ = nullptr;
    QLineEdit* vdue_ = nullptr;
    QLineEdit* sdue_ = nullptr;
    UpDown* padue_ = nullptr;
    UpDown* pvdue_ = nullptr;
    UpDown* psdue_ = nullptr;
    QToolButton* partenza_ = nullptr;
    QToolButton* aggiorna_ = nullptr;
    QToolButton* stampa_ = nullptr;
    QToolButton* aiuto_ = nullptr;
    QWidget* panel2_ = nullptr;
    QFrame* sotto_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* dsdue_ = nullptr;
    QLabel* dvdue_ = nullptr;
    QLabel* dadue_ = nullptr;
    std::array<QFrame*, 4> bevels_{};
    QTimer* cadenza_ = nullptr;
    QTimer* timer1_ = nullptr;
};

} // namespace quivela::gui
