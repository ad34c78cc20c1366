/*
 * Builds a two-arrow spinner whose up and down buttons, Up and Down keys and mouse wheel all
 * become clicked(+1) or clicked(-1) signals. Range and position are only stored for the owner to
 * read; no click here checks or changes them.
 */
#include "gui/simulation/up_down.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace quivela::gui {

namespace {

// Auto-repeat makes a held arrow emit clicked again and again; NoFocus keeps keyboard focus on the
// spinner itself, which takes tab focus, so its Up and Down keys keep working after a mouse click.
QToolButton* arrow(QWidget* parent, Qt::ArrowType type)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(14);
    return button;
}

} // namespace

UpDown::UpDown(const QString& name, QWidget* parent)
    : QWidget(parent), up_(arrow(this, Qt::UpArrow)), down_(arrow(this, Qt::DownArrow))
{
    setObjectName(name);
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { emit clicked(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit clicked(-1); });
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
}

void UpDown::setPosition(int position) { position_ = position; }

void UpDown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up) {
        emit clicked(1);
    } else if (event->key() == Qt::Key_Down) {
        emit clicked(-1);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void UpDown::wheelEvent(QWheelEvent* event)
{
    // One click per notch of the wheel, whatever the device's resolution.
    wheelRemainder_ += event->angleDelta().y();
    // Example: a fine-grained wheel sending 40 per event emits one +1 on the third event and
    // leaves 0; a single 250 emits two +1 and keeps 10 for the next event.
    while (wheelRemainder_ >= 120) {
        wheelRemainder_ -= 120;
        emit clicked(1);
    }
    while (wheelRemainder_ <= -120) {
        wheelRemainder_ += 120;
        emit clicked(-1);
    }
    event->accept();
}

} // namespace quivela::gui
