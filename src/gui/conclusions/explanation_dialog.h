#pragma once
// The conclusions window's "Why?": how the verdict was reached, in the
// sentences of the core's explanation, one paragraph each.
#include <string>
#include <vector>

#include <QDialog>

class QLabel;

namespace quivela::gui {

class Shell;

class ExplanationDialog : public QDialog {
    Q_OBJECT
public:
    ExplanationDialog(Shell& shell, const std::vector<std::string>& sentences, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Shell& shell_;
    QLabel* sentences_ = nullptr;
};

} // namespace quivela::gui
