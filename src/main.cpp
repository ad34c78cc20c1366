// No arguments: the desktop program. A command: the headless tool.
#include <QGuiApplication>
#include <QLocale>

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

} // namespace

int main(int argc, char** argv)
{
    if (quivela::cli::wantsCommandLine(argc, argv)) {
        // The headless tool never needs a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QGuiApplication app(argc, argv);
        std::vector<std::string> args(argv + 1, argv + argc);
        return quivela::cli::runCommandLine(args, languageFromSystemLocale(), std::cout, std::cerr);
    }
    // The shared data start with their defaults (English until the locale is read).
    auto lab = std::make_unique<quivela::Lab>();
    quivela::gui::prepareDesktopPlatform();
    quivela::gui::Application app(argc, argv);
    quivela::gui::Application::setApplicationName(QStringLiteral("Quivela"));
    quivela::gui::Application::setApplicationDisplayName(QStringLiteral("Quivela"));
    quivela::gui::Trot window(*lab);
    window.show();
    return quivela::gui::Application::exec();
}
