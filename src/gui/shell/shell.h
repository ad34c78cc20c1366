#pragma once
// What a tool window needs from the main window: the shared state, the modal
// message windows, the printer, the shared images and the window contract.
// The main window implements it; tests use a recording fake.
#include <string>

#include <QImage>
#include <QPoint>

#include "gui/help/help_topic.h"
#include "lab.h"
#include "scene/scene.h"

class QPrinter;
class QWidget;

namespace quivela::gui {

// The order of a question's two buttons; the first one is the default.
enum class AnswerOrder { OkNo, NoOk };

class Shell {
public:
    virtual ~Shell() = default;

    virtual Lab& lab() = 0;

    // The message window with two lines, each cut to 40 characters.
    virtual void showMessage(const std::string& first, const std::string& second) = 0;
    // The message window with both lines in full (the few callers that fill it directly).
    virtual void showMessageFull(const std::string& first, const std::string& second) = 0;
    // The error window shown when a regression cannot be computed.
    virtual void showFitError() = 0;
    // A question box without icon, buttons "OK" and "No" in `order`; true when
    // OK was pressed. `topLeft`, when given, places the box in screen coordinates.
    virtual bool ask(const std::string& question, const QPoint* topLeft = nullptr,
                     AnswerOrder order = AnswerOrder::OkNo) = 0;

    // The printer chosen in the printer setup; every print uses it.
    virtual QPrinter& printer() = 0;
    // Shared off-screen images 1..11.
    virtual QImage& sharedBitmap(int index) = 0;
    // The Scene a shared image was last drawn from (an empty one when none), so
    // that an export draws it again as vectors; whoever draws the image sets it.
    virtual Scene& sharedScene(int index) = 0;

    virtual void openHelp(HelpTopic topic) = 0;

    // Hides the rail picture behind the child windows (it returns with the clock
    // once no child window is open).
    virtual void hideBackground() = 0;

    // Opens the tool window of `kind`, or raises it when it is open.
    virtual void openOrRaise(WindowKind kind) = 0;
    // The open tool window of `kind`, or nullptr.
    virtual QWidget* toolWindow(WindowKind kind) = 0;
};

} // namespace quivela::gui
