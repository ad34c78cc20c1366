#pragma once
// An up-down spinner without a field of its own: two arrow buttons that report
// each click. Its owner decides what a click does and shows the position in a
// box beside it.
#include <QWidget>

class QToolButton;

namespace quivela::gui {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(const QString& name, QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    void setPosition(int position);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    // One click on an arrow: +1 up, -1 down.
    void clicked(int step);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0;
    int maximum_ = 0;
    int position_ = 0;
    int wheelRemainder_ = 0;
};

} // namespace quivela::gui
