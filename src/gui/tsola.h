#pragma once
// The message window: two bold lines and an OK button.
#include "gui/message_window.h"

namespace quivela::gui {

class Tsola : public MessageWindow {
    Q_OBJECT
public:
    explicit Tsola(std::uint8_t language, QWidget* parent = nullptr);

    // Puts the two lines as they are (callers cut them where they must).
    void setTexts(const QString& first, const QString& second);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void activate() override;
};

} // namespace quivela::gui
