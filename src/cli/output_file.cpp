#include "cli/output_file.h"

#include <QBuffer>

#include <stdexcept>

namespace quivela::cli {

std::string pngBytes(const QImage& image, const std::string& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory fails only for a fault of ours (or no memory left).
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("the PNG of '" + path + "' cannot be encoded");
    }
    return bytes.toStdString();
}

} // namespace quivela::cli
