#pragma once
// Text for a terminal: what a file or a name holds never reaches it as control
// bytes (a NUL, an escape sequence, a bidirectional override).
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace quivela::cli {

// `text` with every character that does not print written as an escape: C0
// controls and DEL as \x1b, C1 controls, line separators and bidirectional
// controls as \u202e, bytes that are not UTF-8 as \xff. Line feeds and tabs
// stay when `keepLayout` is true (a program's own layout), not otherwise.
std::string printable(std::string_view text, bool keepLayout = false);

// A stream that writes what it is given to `target` through printable(...,
// true). Characters split across writes are joined before they are judged.
// Its flush fails when the target's does.
class PrintableStream : public std::ostream {
public:
    explicit PrintableStream(std::ostream& target);
    ~PrintableStream() override;
    PrintableStream(const PrintableStream&) = delete;
    PrintableStream& operator=(const PrintableStream&) = delete;

private:
    class Buffer;
    std::unique_ptr<Buffer> buffer_;
};

} // namespace quivela::cli
