#include "cli/output_file.h"

#include <QBuffer>
#include <QSaveFile>
#include <QString>

#include "cli/cli_context.h"

namespace quivela::cli {

namespace {

[[noreturn]] void cannotWrite(const std::string& path) { throw UsageError("cannot write '" + path + "'"); }

} // namespace

void writeOutputFile(const QByteArray& bytes, const std::string& path)
{
    // Qt takes a short write for success: the count and an explicit flush are
    // checked here, and the file only replaces the old one when all is there.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        cannotWrite(path);
    }
}

void writePngFile(const QImage& image, const std::string& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        cannotWrite(path);
    }
    writeOutputFile(bytes, path);
}

} // namespace quivela::cli
