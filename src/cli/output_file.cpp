#include "cli/output_file.h"

#include <QBuffer>

#include <string_view>

#include "cli/cli_context.h"
#include "files/whole_file.h"

namespace quivela::cli {

void writeOutputFile(const QByteArray& bytes, const std::string& path)
{
    // Named by its bytes as given, not through a QString: a name that is not
    // UTF-8 would be written under another name.
    if (files::writeWholeFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) !=
        files::FileCause::None) {
        throw UsageError("cannot write '" + path + "'");
    }
}

void writePngFile(const QImage& image, const std::string& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw UsageError("cannot write '" + path + "'");
    }
    writeOutputFile(bytes, path);
}

} // namespace quivela::cli
