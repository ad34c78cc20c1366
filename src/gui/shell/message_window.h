#pragma once
// What the two small modal windows share: a fixed silver client area, on top,
// centred on the screen, an OK button, and a beep for any click beside it.
#include <cstdint>

#include <QDialog>

class QLabel;
class QPushButton;

namespace quivela::gui {

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    MessageWindow(std::uint8_t language, int clientWidth, int clientHeight, QWidget* parent);

    std::uint8_t language() const { return language_; }

signals:
    // Sounded for a mouse button pressed anywhere but on the OK button.
    void beeped();

protected:
    // A label at (x, y) that sizes itself to its text.
    QLabel* addLabel(const char* name, int x, int y, const QString& text, const QFont& font);
    QLabel* addPicture(const char* name, int x, int y, const QPixmap& picture);
    QPushButton* addOkButton(int x, int y);

    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Runs each time the window is shown: the texts of the language in force.
    virtual void activate() = 0;

private:
    std::uint8_t language_;
};

} // namespace quivela::gui
