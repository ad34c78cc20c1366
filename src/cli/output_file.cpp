#include "cli/output_file.h"

#include <QBuffer>

#include "cli/cli_context.h"

namespace quivela::cli {

std::string pngBytes(const QImage& image, const std::string& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw UsageError("cannot make the PNG of '" + path + "'");
    }
    return bytes.toStdString();
}

} // namespace quivela::cli
