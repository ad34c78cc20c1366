#pragma once
// The main window's modal boxes: the two-line message, the fit error and the
// question with "OK" and "No", each run through runModal.
#include <cstdint>
#include <string>

class QPoint;
class QWidget;

namespace quivela::gui {

enum class AnswerOrder;

void showNotice(QWidget* parent, std::uint8_t language, const std::string& first, const std::string& second);
void showFitErrorBox(QWidget* parent, std::uint8_t language);
// True when OK was pressed; `topLeft`, when given, places the box in screen coordinates.
bool askOkOrNo(QWidget* parent, std::uint8_t language, const std::string& question, const QPoint* topLeft,
               AnswerOrder order);

} // namespace quivela::gui
