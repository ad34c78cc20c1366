#pragma once
// A TestShell that also keeps where each question box was placed and lets a
// test look at the windows while a question is open.
#include <functional>
#include <optional>
#include <vector>

#include "support/test_shell.h"

namespace quivela::test {

class QuestionShell : public TestShell {
public:
    bool ask(const std::string& question, const QPoint* topLeft = nullptr,
             gui::AnswerOrder order = gui::AnswerOrder::OkNo) override
    {
        positions.push_back(topLeft != nullptr ? std::optional<QPoint>(*topLeft) : std::nullopt);
        if (whileAsking) {
            whileAsking();
        }
        return TestShell::ask(question, topLeft, order);
    }

    std::vector<std::optional<QPoint>> positions;
    std::function<void()> whileAsking;
};

} // namespace quivela::test
