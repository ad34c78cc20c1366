/*
 * Shared by the export commands to save pictures. askHandoutFile offers a save dialog with one
 * filter per format, handoutFormat reads the chosen name's extension back into a format, and
 * writeHandoutFile writes the finished bytes in one go and reports failures through the shell.
 * sharedScenes gives the renderer a way to turn a blit of a shared image back into the Scene it
 * came from.
 */
#include "gui/printing/handout_file.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "files/file_messages.h"
#include "files/whole_file.h"
#include "graphs/graph_scene.h"
#include "gui/shell/qt_text.h"
#include "gui/shell/shell.h"
#include "texts/handout_texts.h"
#include "texts/tables_texts.h"

namespace quivela::gui {

namespace {

// PNG is the fallback both for its own case and for any value not listed.
const TriText& filterText(render::PictureFormat format)
{
    switch (format) {
    case render::PictureFormat::svg: return texts::kSvgFilter;
    case render::PictureFormat::pdf: return texts::kPdfFilter;
    case render::PictureFormat::png: break;
    }
    return texts::kPngFilter;
}

QString suffix(render::PictureFormat format)
{
    switch (format) {
    case render::PictureFormat::svg: return QStringLiteral("svg");
    case render::PictureFormat::pdf: return QStringLiteral("pdf");
    case render::PictureFormat::png: break;
    }
    return QStringLiteral("png");
}

} // namespace

// `formats` must hold at least one format, because its first element sets the starting default
// suffix.
QString askHandoutFile(QWidget* parent, const TriText& title, std::initializer_list<render::PictureFormat> formats,
                       const QString& suggestedName, int language)
{
    QFileDialog dialog(parent, toQString(pick(title, language)));
    QStringList filters;
    for (const render::PictureFormat format : formats) {
        filters << toQString(pick(filterText(format), language));
    }
    dialog.setNameFilters(filters);
    // Replacing an existing file is confirmed by the dialog.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix(*formats.begin()));
    dialog.selectFile(suggestedName);
    // Filters and formats share one order, so the index of the chosen filter selects the format.
    // With formats {svg, pdf}, choosing the second filter makes "pdf" the suffix added to a bare
    // name.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters, formats](const QString& chosen) {
        const auto at = filters.indexOf(chosen);
        if (at >= 0) {
            dialog.setDefaultSuffix(suffix(*(formats.begin() + at)));
        }
    });
    // A cancelled dialog, or one accepted with no file, gives an empty string, which callers treat
    // as "do nothing".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

// An extension pictureFormat does not recognise, or no extension at all, gives PNG.
render::PictureFormat handoutFormat(const QString& path)
{
    return render::pictureFormat(QFileInfo(path).suffix().toStdString()).value_or(render::PictureFormat::png);
}

bool writeHandoutFile(Shell& shell, const QString& path, const QByteArray& bytes)
{
    const int language = shell.lab().language;
    const std::string name = QFileInfo(path).fileName().toStdString();
    // Empty bytes mean the picture could not be made, so the file is not touched and "picture not
    // made" is shown instead.
    if (bytes.isEmpty()) {
        shell.showMessageFull(textWith(texts::kCannotSaveFile, language, name), text(texts::kPictureNotMade, language));
        return false;
    }
    // The path is converted with QFile::encodeName, the platform's file-name encoding, before it
    // goes to the byte-level writer.
    const files::FileCause cause = files::writeWholeFile(QFile::encodeName(path).toStdString(),
                                                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (cause != files::FileCause::None) {
        // Any write cause is reported as a CannotWrite save failure for the file's name only, not
        // its full path.
        const files::MessageLines lines =
            files::saveFailureMessage(name, files::MotionFileStatus{files::MotionFileProblem::CannotWrite, cause}, language);
        shell.showMessageFull(lines.first, lines.second);
        return false;
    }
    return true;
}

render::SceneSource sharedScenes(Shell& shell)
{
    // Looks up the shell's Scene for `image` on each call. A Scene with zero or negative width or
    // height resolves to an empty NestedScene, so the caller falls back to other drawing.
    return [&shell](int image) {
        const Scene& scene = shell.sharedScene(image);
        if (scene.width <= 0 || scene.height <= 0) {
            return render::NestedScene{};
        }
        // Image ids from the position graph's print image up to the acceleration graph's print
        // image are replayed for the printer; every other id is replayed as drawn on screen.
        const bool printCopy = image >= graphs::printImage(GraphPosition) && image <= graphs::printImage(GraphAcceleration);
        return render::NestedScene{&scene, printCopy ? Target::Print : Target::Working};
    };
}

} // namespace quivela::gui
