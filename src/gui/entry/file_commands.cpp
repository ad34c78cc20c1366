/*
 * Runs the main menu's save and load of motion files. A Qt file dialog picks a path, the files
 * layer writes or reads the lab's motion, and any failure is shown through the shell as a two-line
 * message in the lab's language, naming the file. A successful load refreshes the open windows
 * with the new motion and opens the tables window when it is available. Saving is refused before
 * any dialog while the motion's data are not confirmed.
 */
#include "gui/entry/file_commands.h"
#include "gui/shell/qt_text.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "files/file_messages.h"
#include "files/motion_file.h"
#include "gui/shell/shell.h"
#include "gui/shell/tool_window.h"
#include "texts/tables_texts.h"

namespace quivela::gui {

namespace {

// "description|pattern|..." as Qt's name filters; a description that already
// shows its pattern in brackets is used as it stands.
QStringList nameFilters(std::string_view filter)
{
    // Parts alternate between description and pattern: "Text|*.txt|All|*.*" gives "Text (*.txt)"
    // and "All (*.*)". A trailing description with no pattern is dropped, because the loop needs i
    // + 1 in range.
    const QStringList parts = toQString(filter).split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1];
        result << (parts[i].contains(QLatin1Char('(') + pattern + QLatin1Char(')'))
                       ? parts[i]
                       : parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return result;
}

QString chooseFile(QWidget* parent, bool save)
{
    QFileDialog dialog(parent, toQString(texts::kFileDialogTitle));
    dialog.setNameFilters(nameFilters(save ? texts::kSaveFilter : texts::kOpenFilter));
    if (save) {
        // Replacing an existing file is confirmed by the dialog.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(toQString(texts::kDefaultSuffix));
    } else {
        // A typed name is taken as it stands; the load tells why it cannot be read.
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    // Cancel, or no file selected, yields an empty string, which both commands take as nothing to
    // do.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void report(Shell& shell, const files::MessageLines& lines) { shell.showMessageFull(lines.first, lines.second); }

// Messages name the file without its folder.
std::string fileName(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

// Every open window shows the loaded motion, and the tables open on it.
void showLoadedMotion(Shell& shell)
{
    showNewMotion(shell);
    // A zero entry in windowAvailable leaves the tables window closed.
    if (shell.lab().windowAvailable[WindowTables] != 0) {
        shell.openOrRaise(WindowTables);
    }
}

} // namespace

bool saveMotionToFile(Shell& shell, const QString& path)
{
    Lab& lab = shell.lab();
    // QFile::encodeName gives the path in the platform's file-name encoding for the byte-string
    // call; the motion is passed together with its sourceRowCount().
    const files::MotionFileStatus status =
        files::saveMotionFile(lab.motion, lab.motion.sourceRowCount(), QFile::encodeName(path).toStdString());
    if (!status.ok()) {
        report(shell, files::saveFailureMessage(fileName(path), status, lab.language));
        return false;
    }
    return true;
}

bool loadMotionFromFile(Shell& shell, const QString& path)
{
    Lab& lab = shell.lab();
    // On failure the message names the file and the status, and no window is refreshed.
    const files::MotionFileStatus status = files::loadMotionFile(lab.motion, QFile::encodeName(path).toStdString());
    if (!status.ok()) {
        report(shell, files::loadFailureMessage(fileName(path), status, lab.language));
        return false;
    }
    showLoadedMotion(shell);
    return true;
}

void saveMotionCommand(Shell& shell, QWidget* parent)
{
    // An unconfirmed motion is refused before the file dialog opens.
    if (!shell.lab().motion.dataConfirmed) {
        shell.showMessage(std::string(texts::kInvalidDataItalian), "");
        return;
    }
    const QString path = chooseFile(parent, true);
    if (path.isEmpty()) {
        return;
    }
    shell.hideBackground();
    saveMotionToFile(shell, path);
}

void loadMotionCommand(Shell& shell, QWidget* parent)
{
    const QString path = chooseFile(parent, false);
    if (path.isEmpty()) {
        return;
    }
    shell.hideBackground();
    loadMotionFromFile(shell, path);
}

} // namespace quivela::gui
