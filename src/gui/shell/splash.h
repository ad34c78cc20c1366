#pragma once
// The splash: picture 1, then picture 2, each for a count of ticks of the
// system timer the pictures were timed for; then it hands over to its owner.
#include <functional>

#include <QLabel>

class QTimer;

namespace quivela::gui {

class Splash : public QLabel {
    Q_OBJECT
public:
    // `finished` runs once, after the last tick.
    Splash(QWidget* parent, std::function<void()> finished);

    // Stops both timers (the owner ends the splash before its time).
    void stop();

private:
    void tick();
    QTimer* startTimer(const char* name);

    std::function<void()> finished_;
    int ticks_ = 0;
    QTimer* firstPictureTimer_ = nullptr; // "Timer3"
    QTimer* lastPictureTimer_ = nullptr;  // "Timer1"
};

} // namespace quivela::gui
