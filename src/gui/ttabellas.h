#pragma once
// The tables window: position, velocity and acceleration against time, each
// value with its error, on three pages rebuilt from the motion record.
#include <array>

#include "gui/tool_window.h"
#include "motion/tables.h"

class QTabWidget;
class QTableWidget;
class QTimer;
class QToolBar;

namespace quivela::gui {

class TTabellas : public ToolWindow {
    Q_OBJECT
public:
    explicit TTabellas(Shell& shell, QWidget* parent = nullptr);

    // Rebuilds the three grids, or refuses an unconfirmed motion and closes.
    void formActivate() override;
    void motionArrived() override { formActivate(); }
    // Rebuilds once the event loop runs again (a loaded motion asks for this).
    void requestRefresh();

    void stampaClick();
    void guidaClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Timer1Timer();
    void centreGrids();
    void fillGrid(int page);

    QToolBar* barrasotto_ = nullptr;
    QTabWidget* PageControl1_ = nullptr;
    std::array<QTableWidget*, kTablePages> grids_{};
    QTimer* Timer1_ = nullptr;
    std::array<MotionTable, kTablePages> shown_{};
    bool refused_ = false;
};

} // namespace quivela::gui
