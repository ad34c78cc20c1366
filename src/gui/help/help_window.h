#pragma once
// The help: one short topic for each help context, in the language in force.
#include <cstdint>

#include <QTextBrowser>

namespace quivela::gui {

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows and raises the window at the topic of `context` (0 or an unknown
    // number: the contents).
    void showTopic(std::uint8_t language, int context);
};

} // namespace quivela::gui
