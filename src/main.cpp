// No arguments or one motion file: the desktop program. Anything else: the headless tool.
#include <QFile>
#include <QGuiApplication>
#include <QLocale>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/printable.h"
#include "gui/shell/application.h"
#include "gui/shell/language.h"
#include "gui/shell/main_window.h"
#include "lab.h"
#include "texts/command_line_texts.h"

namespace {

std::uint8_t languageFromSystemLocale() { return quivela::gui::languageFromLocale(QLocale::system()); }

// Without a session (a script, a CI job) there is no runtime folder and Qt
// warns on every run; a private one in the temporary folder keeps stderr for
// what the command has to say.
void ensureRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const std::string folder = "/tmp/quivela-runtime-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
        (info.st_mode & 0777) == 0700) {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder));
    }
}

// A window system to open windows on: a named display, or a Qt platform that
// needs none (offscreen, vnc, a frame buffer).
bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int startLanguage = quivela::English;

// Qt ends the program when the display it was told of cannot be reached; this
// says so in the user's language and ends with the status of bad usage.
void displayFailure(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::cerr << "quivela: " << quivela::textWith(quivela::texts::kDisplayUnreachable, startLanguage, message.toStdString())
                  << "\n";
        std::_Exit(quivela::cli::ExitUsage);
    }
    std::cerr << message.toStdString() << "\n";
}

int runDesktop(int argc, char** argv, const std::string& file)
{
    startLanguage = languageFromSystemLocale();
    if (!hasDisplay()) {
        std::cerr << "quivela: " << quivela::text(quivela::texts::kNoDisplay, startLanguage) << "\n";
        if (!file.empty()) {
            const bool entry = file.size() > 5 && QByteArray::fromStdString(file).toLower().endsWith(".json");
            const std::string hint = quivela::textWith(
                entry ? quivela::texts::kNoDisplayEntryHint : quivela::texts::kNoDisplayShowHint, startLanguage, file);
            std::cerr << "quivela: " << quivela::cli::printable(hint) << "\n";
        }
        return quivela::cli::ExitUsage;
    }
    // The shared data start with their defaults (English until the locale is read).
    auto lab = std::make_unique<quivela::Lab>();
    quivela::gui::prepareDesktopPlatform();
    const QtMessageHandler previous = qInstallMessageHandler(displayFailure);
    quivela::gui::Application app(argc, argv);
    qInstallMessageHandler(previous);
    quivela::gui::Application::setApplicationName(QStringLiteral("Quivela"));
    quivela::gui::MainWindow window(*lab);
    if (!file.empty()) {
        window.loadAfterSplash(QFile::decodeName(QByteArray::fromStdString(file)));
    }
    window.show();
    return quivela::gui::Application::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const quivela::cli::Start start = quivela::cli::chooseStart(args);
    if (start.kind != quivela::cli::StartKind::commandLine) {
        return runDesktop(argc, argv, start.file);
    }
    // The headless tool never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ensureRuntimeFolder();
    // Qt sees no argument: the words are the command's alone (Qt would take "-platform" and the like).
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return quivela::cli::runCommandLine(args, languageFromSystemLocale(), std::cin, std::cout, std::cerr);
}
