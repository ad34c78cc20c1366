/*
 * Implements the test shell that tool windows use in place of the real program. Messages and
 * questions are recorded, answers come from the queue, and windows it opens are kept by kind.
 */
#include "support/test_shell.h"

#include <QPointer>

#include "errors.h"
#include "motion/numbers.h"

namespace quivela::test {

// Printing at high resolution into PDF lets a test pick the output file.
TestShell::TestShell() : printer_(QPrinter::HighResolution)
{
    printer_.setOutputFormat(QPrinter::PdfFormat);
}

TestShell::~TestShell()
{
    // The QPointer is null for a window that is already gone, and deleting null does nothing.
    for (auto& [kind, window] : windows_) {
        delete window.data();
    }
}

void TestShell::showMessage(const std::string& first, const std::string& second)
{
    // Both lines are cut to the message capacity, and the entry is marked as not full.
    messages.push_back({cutText(first, kMessageLineCapacity), cutText(second, kMessageLineCapacity), false});
}

void TestShell::showMessageFull(const std::string& first, const std::string& second)
{
    messages.push_back({first, second, true});
}

bool TestShell::ask(const std::string& question, const QPoint* /*topLeft*/, gui::AnswerOrder order)
{
    questions.push_back(question);
    questionOrders.push_back(order);
    // With no scripted answers left, every question is answered No.
    if (answers.empty()) {
        return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QImage& TestShell::sharedBitmap(int index)
{
    // Indexes 1 to 11 map to slots 0 to 10; anything else throws.
    if (index < 1 || index > 11) {
        throw RangeError("shared image " + std::to_string(index));
    }
    return bitmaps_[index - 1];
}

Scene& TestShell::sharedScene(int index)
{
    if (index < 1 || index > 11) {
        throw RangeError("shared image " + std::to_string(index));
    }
    return scenes_[index - 1];
}

void TestShell::openOrRaise(WindowKind kind)
{
    opened.push_back(kind);
    auto& slot = windows_[kind];
    // A window still alive while its flag is 0 is only raised. Otherwise a new one is made, and a
    // null from the factory leaves the slot null.
    if (lab_.windowAvailable[static_cast<std::size_t>(kind)] == 0 && slot) {
        slot->raise();
        return;
    }
    lab_.windowAvailable[static_cast<std::size_t>(kind)] = 0;
    gui::ToolWindow* window = gui::createToolWindow(kind, *this);
    slot = window;
    if (window != nullptr) {
        window->show();
        window->windowActivated();
    }
}

QWidget* TestShell::toolWindow(WindowKind kind)
{
    auto found = windows_.find(kind);
    return found == windows_.end() ? nullptr : found->second.data();
}

} // namespace quivela::test
