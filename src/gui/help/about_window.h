#pragma once
// The about window: the program's name, the about text and the maker's site.
#include "gui/shell/message_window.h"

class QFrame;
class QPlainTextEdit;
class QToolButton;

namespace quivela::gui {

class AboutWindow : public MessageWindow {
    Q_OBJECT
public:
    explicit AboutWindow(std::uint8_t language, QWidget* parent = nullptr);

    // Whether the window was closed by a click on the site's name, which asks
    // for the maker's contact mail.
    bool mailRequested() const { return mailRequested_; }

    QFrame* titlePanel = nullptr;
    QLabel* iconLabel = nullptr;
    QLabel* productLabel = nullptr;
    QLabel* authorLabel = nullptr;
    QToolButton* decorativeButton = nullptr;
    QPlainTextEdit* aboutText = nullptr;
    QFrame* sitePanel = nullptr;
    QLabel* visitLabel = nullptr;
    QLabel* siteLink = nullptr;
    QLabel* siteSubtitle = nullptr;

protected:
    void activate() override {} // everything is in place from creation
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The link is bold, and underlined while a button is pressed on it.
    void setLinkPressed(bool pressed);

    bool mailRequested_ = false;
};

} // namespace quivela::gui
