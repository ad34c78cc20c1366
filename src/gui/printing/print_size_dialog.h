#pragma once
// The print-size dialog: the factor k (1..16) by which every print scales the
// window it prints, chosen from a list that shows k + 2.
#include <QDialog>

class QComboBox;
class QFrame;
class QPushButton;

namespace quivela::gui {

class Shell;

class PrintSizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintSizeDialog(Shell& shell, QWidget* parent = nullptr);

    // OK: the chosen entry becomes the print size; with no entry chosen the
    // print size stays as it was.
    void confirm(); // BitBtn1Click

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Shell& shell_;
    QFrame* panel1_ = nullptr;
    QComboBox* factorList_ = nullptr;
};

// The menu's command: the dialog, modal, for one use.
void runPrintSizeDialog(Shell& shell, QWidget* parent);

} // namespace quivela::gui
