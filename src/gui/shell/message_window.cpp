/*
 * Holds what the small modal windows have in common. The constructor fixes the client size, the
 * flags and the silver palette. The helpers let a subclass place labels, pictures and the OK
 * button at absolute positions. Each show event first calls the subclass's activate for its texts,
 * then centres the frame on the screen. A press on the window itself beeps and emits beeped, while
 * the OK button handles its own presses and accepts the dialog.
 */
#include "gui/shell/message_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "gui/shell/pictures.h"

namespace quivela::gui {

MessageWindow::MessageWindow(std::uint8_t language, int clientWidth, int clientHeight, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      language_(language)
{
    // The client area cannot be resized by the user. Subclasses may still change it in code, as
    // NoticeWindow does with setFixedWidth.
    setFixedSize(clientWidth, clientHeight);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    silver.setColor(QPalette::WindowText, Qt::black);
    setPalette(silver);
    // Without auto-fill, the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);
}

QLabel* MessageWindow::addLabel(const char* name, int x, int y, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(x, y);
    // The label is resized to fit its text, so its width can be used right away, for example to
    // centre it.
    label->adjustSize();
    return label;
}

QLabel* MessageWindow::addPicture(const char* name, int x, int y, const QPixmap& picture)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(picture);
    // The label is exactly as large as the picture, with no scaling.
    label->setGeometry(x, y, picture.width(), picture.height());
    return label;
}

QPushButton* MessageWindow::addOkButton(int x, int y)
{
    // The button shows the check glyph and a blank caption at a fixed 75 by 25 size. As the
    // default button, Enter presses it, and clicking accepts the dialog, so runModal gets
    // QDialog::Accepted.
    auto* button = new QPushButton(QIcon(okGlyph()), QStringLiteral(" "), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    button->setGeometry(x, y, 75, 25);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

void MessageWindow::mousePressEvent(QMouseEvent* event)
{
    // The OK button takes its own presses, so this runs for presses on the window's area instead.
    QApplication::beep();
    emit beeped();
    QDialog::mousePressEvent(event);
}

void MessageWindow::showEvent(QShowEvent* event)
{
    // The subclass sets its texts before the window is positioned. Centring example: a 1920 by
    // 1080 screen and a 403-pixel-wide frame give a left edge of (1920 − 403) / 2 = 758.
    activate();
    if (const QScreen* where = screen()) {
        const QRect area = where->geometry();
        move(area.left() + (area.width() - frameGeometry().width()) / 2,
             area.top() + (area.height() - frameGeometry().height()) / 2);
    }
    QDialog::showEvent(event);
}

} // namespace quivela::gui
