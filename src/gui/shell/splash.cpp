/*
 * Shows splash picture 1 from construction, swaps in picture 2 once a first timer has ticked more
 * than 40 times, and calls the owner's callback once the count passes 65. One tick counter runs
 * across both timers, so the second timer carries on from where the first stopped. stop ends
 * whichever timer is still live.
 */
#include "gui/shell/splash.h"

#include <QTimer>

#include "errors.h"
#include "gui/shell/application.h"
#include "gui/shell/pictures.h"

namespace quivela::gui {

namespace {

// About 16 ms a tick, so that the pictures stay up for about 0.65 s and 0.4 s.
constexpr int kSplashTickMs = 16;
constexpr int kFirstPictureTicks = 40;
constexpr int kLastSplashTick = 65;

} // namespace

Splash::Splash(QWidget* parent, std::function<void()> finished) : QLabel(parent), finished_(std::move(finished))
{
    setObjectName(QStringLiteral("splash"));
    setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    setPixmap(splashPicture(1));
    setCursor(Qt::BlankCursor);
    firstPictureTimer_ = startTimer("Timer3");
}

QTimer* Splash::startTimer(const char* name)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(kSplashTickMs);
    connect(timer, &QTimer::timeout, this, [this] { guarded(this, [this] { tick(); }); });
    timer->start();
    return timer;
}

void Splash::tick()
{
    // The count stays within 0 to 255; a tick that would pass 255 throws OverflowError instead of
    // counting on.
    if (ticks_ >= 255) {
        throw OverflowError("splash tick counter");
    }
    ++ticks_;
    if (firstPictureTimer_ != nullptr) {
        // Tick 41 swaps in picture 2, and the second timer goes on from 41 to 66: about 25 ticks,
        // or 0.4 s at 16 ms.
        if (ticks_ > kFirstPictureTicks) {
            setPixmap(splashPicture(2));
            // deleteLater rather than delete, because this timer's own timeout is being handled
            // right now.
            firstPictureTimer_->deleteLater();
            firstPictureTimer_ = nullptr;
            lastPictureTimer_ = startTimer("Timer1");
        }
    } else if (ticks_ > kLastSplashTick) {
        // The timers stop before the owner takes over, so no tick reaches it afterwards.
        stop();
        finished_();
    }
}

void Splash::stop()
{
    for (QTimer** timer : {&firstPictureTimer_, &lastPictureTimer_}) {
        if (*timer != nullptr) {
            (*timer)->stop();
            (*timer)->deleteLater();
            *timer = nullptr;
        }
    }
}

} // namespace quivela::gui
