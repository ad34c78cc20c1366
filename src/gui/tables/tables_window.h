#pragma once
// The tables window: position, velocity and acceleration against time, each
// value with its error, on three pages rebuilt from the motion record.
#include <array>

#include "gui/shell/tool_window.h"
#include "motion/tables.h"

class QTabWidget;
class QTableWidget;
class QTimer;
class QToolBar;

namespace quivela::gui {

class TablesWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TablesWindow(Shell& shell, QWidget* parent = nullptr);

    // Rebuilds the three grids, or refuses an unconfirmed motion and closes.
    void windowActivated() override;
    void motionArrived() override { windowActivated(); }
    // Rebuilds once the event loop runs again (a loaded motion asks for this).
    void requestRefresh();

    void printWindow(); // stampaClick
    void showHelp(); // guidaClick
    std::optional<HelpTopic> helpTopic() const override { return HelpTopic::Tables; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshNow(); // Timer1Timer
    void centreGrids();
    void fillGrid(int page);

    QToolBar* bottomBar_ = nullptr;
    QTabWidget* pages_ = nullptr;
    std::array<QTableWidget*, kTablePages> grids_{};
    QTimer* refreshTimer_ = nullptr;
    std::array<MotionTable, kTablePages> shown_{};
    bool refused_ = false;
};

} // namespace quivela::gui
