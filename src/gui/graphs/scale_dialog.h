#pragma once
// The scale dialog: each motion on its own scales, or every graph on the
// scales of the graph kept in the graph memory.
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace quivela::gui {

class Shell;

class ScaleDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScaleDialog(Shell& shell, QWidget* parent = nullptr);

    // OK: the selected item becomes the scale policy.
    void confirm(); // BitBtn2Click

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Shell& shell_;
    QGroupBox* policyBox_ = nullptr;
    QButtonGroup* policies_ = nullptr;
};

// The menu's command: the dialog, modal, for one use.
void runScaleDialog(Shell& shell, QWidget* parent);

} // namespace quivela::gui
