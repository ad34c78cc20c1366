#pragma once
// The about window: the program's name, the about text and the maker's site.
#include "gui/message_window.h"

class QFrame;
class QPlainTextEdit;
class QToolButton;

namespace quivela::gui {

class Tinfo : public MessageWindow {
    Q_OBJECT
public:
    explicit Tinfo(std::uint8_t language, QWidget* parent = nullptr);

    // Whether the window was closed by a click on the site's name, which asks
    // for the maker's contact mail.
    bool mailRequested() const { return mailRequested_; }

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* prodotto = nullptr;
    QLabel* autore = nullptr;
    QToolButton* decorativeButton = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;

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
