#pragma once
// The error window shown when a regression cannot be computed.
#include "gui/shell/message_window.h"

namespace quivela::gui {

class FitErrorWindow : public MessageWindow {
    Q_OBJECT
public:
    explicit FitErrorWindow(std::uint8_t language, QWidget* parent = nullptr);

    QLabel* wordLabel = nullptr;

protected:
    void activate() override;
};

} // namespace quivela::gui
