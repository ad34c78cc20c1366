#pragma once
// File → Import data… and File → Export tables…: their file dialogs, and what
// follows a chosen name (tests call these directly).
#include <QString>

class QWidget;

namespace quivela::gui {

class Shell;

// The export's choices, in the order of its file dialog's filters.
enum class ExportChoice : int { csvDecimalComma = 0, csvDecimalPoint = 1, tsvDecimalComma = 2, tsvDecimalPoint = 3 };

// The choice offered first: Italian and French spreadsheets want decimal commas.
ExportChoice defaultExportChoice(int language);

void importDataCommand(Shell& shell, QWidget* parent);
// Reads `path` and runs the preview dialog on it; false when the file could
// not be read as data (its message shown) or the dialog was cancelled.
bool importDataFromFile(Shell& shell, const QString& path, QWidget* parent);

void exportTablesCommand(Shell& shell, QWidget* parent);
// Writes the tables of the confirmed motion to `path`, all or nothing; false
// (its message shown) when the motion is not confirmed or the file not written.
bool exportTablesToFile(Shell& shell, const QString& path, ExportChoice choice);

} // namespace quivela::gui
