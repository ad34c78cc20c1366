#pragma once
// Pictures and pages the headless tool writes: all or nothing. A write that
// fails part-way (a full disk) leaves an existing file as it was and is reported.
#include <QByteArray>
#include <QImage>

#include <string>

namespace quivela::cli {

// Both throw UsageError "cannot write 'path'" unless every byte is written.
void writeOutputFile(const QByteArray& bytes, const std::string& path);
void writePngFile(const QImage& image, const std::string& path);

} // namespace quivela::cli
