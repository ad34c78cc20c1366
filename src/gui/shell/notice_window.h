#pragma once
// The message window: two bold lines and an OK button.
#include "gui/shell/message_window.h"

namespace quivela::gui {

class NoticeWindow : public MessageWindow {
    Q_OBJECT
public:
    explicit NoticeWindow(std::uint8_t language, QWidget* parent = nullptr);

    // Puts the two lines as they are (callers cut them where they must).
    void setTexts(const QString& first, const QString& second);

    QLabel* firstLine = nullptr;
    QLabel* secondLine = nullptr;

protected:
    void activate() override;
};

} // namespace quivela::gui
