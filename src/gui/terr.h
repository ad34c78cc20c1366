#pragma once
// The error window shown when a regression cannot be computed.
#include "gui/message_window.h"

namespace quivela::gui {

class Terr : public MessageWindow {
    Q_OBJECT
public:
    explicit Terr(std::uint8_t language, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;

protected:
    void activate() override;
};

} // namespace quivela::gui
