#pragma once
// The help: one short topic for each help context, in the language in force.
#include <cstdint>

#include <QTextBrowser>

#include "gui/help/help_topic.h"

namespace quivela::gui {

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows and raises the window at `topic`.
    void showTopic(std::uint8_t language, HelpTopic topic);
};

} // namespace quivela::gui
