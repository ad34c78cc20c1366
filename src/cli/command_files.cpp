/*
 * Reads command-line inputs and writes outputs. A name of "-" means the context's standard
 * streams; any other name is a file handled through the files library. Reading the standard input
 * stops at limit plus one bytes, so an overlong input is detected without reading it all. Every
 * failure becomes a UsageError in the interface language: a pattern holding the shown name, then a
 * separator, then the cause's text. sameFile compares device and inode numbers to tell when two
 * names reach one file.
 */
#include "cli/command_files.h"

#include <sys/stat.h>

#include <cerrno>

#include "cli/printable.h"
#include "files/whole_file.h"
#include "texts/command_line_texts.h"

namespace quivela::cli {

namespace {

// Never returns. The message is the pattern with the shown name filled in, followed by the cause
// separator and then the cause.
[[noreturn]] void failWith(const CliContext& context, const TriText& pattern, const std::string& name,
                           files::FileCause cause)
{
    const int language = context.lab.language;
    throw UsageError(textWith(pattern, language, shownName(context, name)) + text(texts::kCauseSeparator, language) +
                     files::causeText(cause, language));
}

} // namespace

std::string shownName(const CliContext& context, const std::string& name)
{
    return name == "-" ? text(texts::kStandardInput, context.lab.language) : printable(name);
}

files::FileBytes readInput(CliContext& context, const std::string& name, std::size_t limit)
{
    if (name != "-") {
        return files::readInputFile(name, limit);
    }
    files::FileBytes input;
    // One byte more than the limit is requested, because getting it proves the input too large.
    // For example, with a limit of 10, an 11th byte read gives TooLarge.
    input.bytes.resize(limit + 1);
    context.in.read(input.bytes.data(), static_cast<std::streamsize>(input.bytes.size()));
    // Shrinks the buffer to the bytes actually read. A short read at end of input is not an error;
    // only bad() is.
    input.bytes.resize(static_cast<std::size_t>(context.in.gcount()));
    if (context.in.bad()) {
        input = {files::FileCause::Other, {}};
    } else if (input.bytes.size() > limit) {
        input = {files::FileCause::TooLarge, {}};
    }
    return input;
}

std::string readInputOrFail(CliContext& context, const std::string& name, std::size_t limit)
{
    files::FileBytes input = readInput(context, name, limit);
    if (input.cause != files::FileCause::None) {
        failWith(context, texts::kCannotReadFile, name, input.cause);
    }
    return std::move(input.bytes);
}

void writeOutput(CliContext& context, const std::string& name, std::string_view bytes, const TriText& failure)
{
    if (name != "-") {
        const files::FileCause cause = files::writeWholeFile(name, bytes);
        if (cause != files::FileCause::None) {
            failWith(context, failure, name, cause);
        }
        return;
    }
    // A separate standard output stream, when one is set, is used instead of context.out.
    std::ostream& out = context.standardOutput != nullptr ? *context.standardOutput : context.out;
    // errno is cleared so that the value read after a failed write belongs to that write.
    errno = 0;
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) {
        const int error = errno;
        throw UsageError(text(texts::kCannotWriteStandardOutput, context.lab.language) +
                         text(texts::kCauseSeparator, context.lab.language) +
                         files::causeText(files::causeOfError(error, ""), context.lab.language));
    }
}

void writeOutput(CliContext& context, const std::string& name, std::string_view bytes)
{
    writeOutput(context, name, bytes, texts::kCannotWriteFile);
}

bool sameFile(const std::string& input, const std::string& output)
{
    struct stat in {};
    struct stat out {};
    // Gives false when either name is "-" or when either stat fails, so an output file that does
    // not exist yet never counts as the input.
    return input != "-" && output != "-" && stat(input.c_str(), &in) == 0 && stat(output.c_str(), &out) == 0 &&
           in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

} // namespace quivela::cli
