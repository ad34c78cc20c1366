/*
 * Drives File → Import data… and File → Export tables… from the GUI side. Import reads the chosen
 * file within a size limit and hands its bytes to ImportDialog, whose confirmation fills the
 * data-entry window. Export turns the chosen dialog filter into an ExportChoice, asks the exchange
 * layer for the table bytes and writes them in one piece. Read failures, write failures and export
 * refusals are all shown through the shell in the lab's language; file messages put the file name
 * in the first line and the cause in the second.
 */
#include "gui/exchange/exchange_commands.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "exchange/motion_export.h"
#include "files/file_cause.h"
#include "files/whole_file.h"
#include "gui/exchange/import_dialog.h"
#include "gui/shell/modal.h"
#include "gui/shell/qt_text.h"
#include "gui/shell/shell.h"
#include "texts/exchange_window_texts.h"

namespace quivela::gui {

namespace t = quivela::texts;

namespace {

std::string fileName(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

std::string encodedPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

void reportFile(Shell& shell, const TriText& first, const QString& path, const std::string& cause)
{
    const int language = shell.lab().language;
    // The first line is the given text with the bare file name filled in; cause becomes the second
    // line.
    shell.showMessageFull(textWith(first, language, fileName(path)), cause);
}

} // namespace

ExportChoice defaultExportChoice(int language)
{
    // Only English gets decimal points; every other language value gets decimal commas.
    return language == English ? ExportChoice::csvDecimalPoint : ExportChoice::csvDecimalComma;
}

void importDataCommand(Shell& shell, QWidget* parent)
{
    const int language = shell.lab().language;
    QFileDialog dialog(parent, toQString(pick(t::kImportFileTitle, language)));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the user pick only a file that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({toQString(pick(t::kDataFilesFilter, language)), toQString(pick(t::kAllFilesFilter, language))});
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    importDataFromFile(shell, dialog.selectedFiles().constFirst(), parent);
}

bool importDataFromFile(Shell& shell, const QString& path, QWidget* parent)
{
    const int language = shell.lab().language;
    // The read is limited to kLargestDataFile bytes; a larger file comes back with the TooLarge
    // cause.
    files::FileBytes read = files::readInputFile(encodedPath(path), exchange::kLargestDataFile);
    if (read.cause != files::FileCause::None) {
        // TooLarge is reported with the exchange layer's own message, and every other cause with
        // the generic file text.
        reportFile(shell, t::kCannotReadData, path,
                   read.cause == files::FileCause::TooLarge
                       ? exchange::problemMessage(exchange::ExchangeProblem{exchange::ProblemKind::TooLarge}, language)
                       : files::causeText(read.cause, language));
        return false;
    }
    // The dialog takes ownership of the bytes and reads them while it is built, so a file with no
    // readable table is reported before the dialog is ever shown.
    ImportDialog preview(shell, fileName(path), std::move(read.bytes), parent);
    if (preview.readProblem()) {
        reportFile(shell, t::kCannotReadData, path, exchange::problemMessage(*preview.readProblem(), language));
        return false;
    }
    // This is true only when the user presses OK and confirm accepted, which happens only after
    // the import into the data-entry window succeeded.
    return runModal(preview) == QDialog::Accepted;
}

void exportTablesCommand(Shell& shell, QWidget* parent)
{
    Lab& lab = shell.lab();
    const int language = lab.language;
    if (!lab.motion.dataConfirmed) {
        // An export with default options is run only to get the refusal text for an unconfirmed
        // motion. Its first line is shown, or an empty message when there is no refusal.
        const exchange::ExportedTables refused = exchange::exportTables(lab.motion, {});
        shell.showMessage(refused.refusal ? refused.refusal->first : std::string(), "");
        return;
    }
    QFileDialog dialog(parent, toQString(pick(t::kExportFileTitle, language)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const TriText& filter : t::kExportFilters) {
        filters << toQString(pick(filter, language));
    }
    dialog.setNameFilters(filters);
    const auto suffixOf = [&filters](const QString& filter) {
        // Filters 0 and 1 are CSV and filters 2 and 3 are TSV, following ExportChoice's order. A
        // filter not in the list (index -1) counts as CSV.
        return filters.indexOf(filter) >= 2 ? QStringLiteral("tsv") : QStringLiteral("csv");
    };
    const QString first = filters[static_cast<int>(defaultExportChoice(language))];
    dialog.selectNameFilter(first);
    dialog.setDefaultSuffix(suffixOf(first));
    // Switching the filter in the dialog also switches the suffix added to a name typed without
    // one.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // An unknown selected filter (index -1) falls back to 0, which is csvDecimalComma.
    const int choice = std::max<int>(static_cast<int>(filters.indexOf(dialog.selectedNameFilter())), 0);
    shell.hideBackground();
    exportTablesToFile(shell, dialog.selectedFiles().constFirst(), static_cast<ExportChoice>(choice));
}

bool exportTablesToFile(Shell& shell, const QString& path, ExportChoice choice)
{
    Lab& lab = shell.lab();
    exchange::ExportOptions options;
    // For example, tsvDecimalPoint gives format tsv with decimalComma false.
    options.format = choice == ExportChoice::tsvDecimalComma || choice == ExportChoice::tsvDecimalPoint
                         ? exchange::ExportFormat::tsv
                         : exchange::ExportFormat::csv;
    options.decimalComma = choice == ExportChoice::csvDecimalComma || choice == ExportChoice::tsvDecimalComma;
    options.language = lab.language;
    const exchange::ExportedTables exported = exchange::exportTables(lab.motion, options);
    if (exported.refusal) {
        shell.showMessage(exported.refusal->first, exported.refusal->second);
        return false;
    }
    // The file is written only after the export succeeded, so a refusal leaves any existing file
    // as it was.
    const files::FileCause cause = files::writeWholeFile(encodedPath(path), exported.bytes);
    if (cause != files::FileCause::None) {
        reportFile(shell, t::kCannotWriteTables, path, files::causeText(cause, lab.language));
        return false;
    }
    return true;
}

} // namespace quivela::gui
