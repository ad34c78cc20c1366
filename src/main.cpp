// No arguments: the desktop program. A command: the headless tool.
#include <QGuiApplication>
#include <QLocale>

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "gui/application.h"
#include "gui/language.h"
#include "gui/trot.h"
#include "lab.h"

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

} // namespace

int main(int argc, char** argv)
{
    if (quivela::cli::wantsCommandLine(argc, argv)) {
        // The headless tool never needs a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        ensureRuntimeFolder();
        QGuiApplication app(argc, argv);
        std::vector<std::string> args(argv + 1, argv + argc);
        return quivela::cli::runCommandLine(args, languageFromSystemLocale(), std::cout, std::cerr);
    }
    // The shared data start with their defaults (English until the locale is read).
    auto lab = std::make_unique<quivela::Lab>();
    quivela::gui::prepareDesktopPlatform();
    quivela::gui::Application app(argc, argv);
    quivela::gui::Application::setApplicationName(QStringLiteral("Quivela"));
    quivela::gui::Trot window(*lab);
    window.show();
    return quivela::gui::Application::exec();
}
