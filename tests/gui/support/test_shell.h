#pragma once
// A Shell for window tests: records every message, answers questions from a
// script, prints to PDF and keeps the tool windows it opens.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QPrinter>

#include "gui/shell/shell.h"
#include "gui/shell/tool_window.h"

namespace quivela::test {

struct ShownMessage {
    std::string first;
    std::string second;
    bool full = false; // shown without the 40-character cut
};

class TestShell : public gui::Shell {
public:
    TestShell();
    ~TestShell() override;

    Lab& lab() override { return lab_; }
    void showMessage(const std::string& first, const std::string& second) override;
    void showMessageFull(const std::string& first, const std::string& second) override;
    void showFitError() override { ++fitErrors; }
    bool ask(const std::string& question, const QPoint* topLeft = nullptr,
             gui::AnswerOrder order = gui::AnswerOrder::OkNo) override;
    QPrinter& printer() override { return printer_; }
    QImage& sharedBitmap(int index) override;
    Scene& sharedScene(int index) override;
    void openHelp(gui::HelpTopic topic) override { helpContexts.push_back(static_cast<int>(topic)); }
    void hideBackground() override { ++backgroundHidden; }
    void openOrRaise(WindowKind kind) override;
    QWidget* toolWindow(WindowKind kind) override;

    std::vector<ShownMessage> messages;
    std::vector<std::string> questions;
    std::vector<gui::AnswerOrder> questionOrders; // the buttons' order of each question
    std::deque<bool> answers; // answers to the next questions; "No" when empty
    std::vector<int> helpContexts;
    int fitErrors = 0;
    int backgroundHidden = 0;
    std::vector<WindowKind> opened;

private:
    Lab lab_;
    QPrinter printer_;
    QImage bitmaps_[11];
    Scene scenes_[11];
    std::map<int, QPointer<QWidget>> windows_;
};

} // namespace quivela::test
