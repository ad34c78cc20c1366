#pragma once
// File → Class exercises…: the choices of `quivela exercise` and a folder; the
// files and the key are made and written by the same core code as the command's.
#include <array>

#include <QDialog>

#include "exercises/exercise.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace quivela::gui {

class Shell;

class ExercisesDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExercisesDialog(Shell& shell, QWidget* parent = nullptr);

    // Writes the files and the key into the chosen folder, which must be empty
    // or new, and tells what it wrote; a refusal stays in the dialog, under the
    // fields, and the field at fault takes the focus.
    void write();
    void chooseFolder();
    void drawNewSeed();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct RangeFields {
        exercises::Setting setting;
        QLabel* label = nullptr;
        QLineEdit* low = nullptr;
        QLineEdit* high = nullptr;
    };

    exercises::ExerciseKind kind() const;
    // Fields a kind's law has no use for are off; the empty ones show the range
    // the kind takes when none is typed.
    void showKind();
    void refuse(QWidget* field, const std::string& message);
    QWidget* fieldOf(exercises::Setting setting) const;

    Shell& shell_;
    QSpinBox* count_ = nullptr;
    QComboBox* kind_ = nullptr;
    std::array<RangeFields, 4> ranges_{};
    QSpinBox* positions_ = nullptr;
    QLineEdit* noise_ = nullptr;
    QLineEdit* positionError_ = nullptr;
    QLineEdit* timeError_ = nullptr;
    QComboBox* units_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QCheckBox* accept_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLabel* problem_ = nullptr;
};

// Runs the dialog as the menu does.
void runExercisesDialog(Shell& shell, QWidget* parent);

} // namespace quivela::gui
