// No arguments: the desktop program. A command: the headless tool.
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "gui/trot.h"
#include "lab.h"
#include "texts/locale_language.h"

namespace {

std::uint8_t languageFromSystemLocale()
{
    const QLocale locale = QLocale::system();
    const QString name = locale.name(); // e.g. "it_CH"
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    const QString territory = name.section(QLatin1Char('_'), 1, 1);
    const int id = quivela::localeIdentifier(language.toStdString(), territory.toStdString());
    return quivela::languageForLocale(id, quivela::English);
}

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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quivela"));
    auto lab = std::make_unique<quivela::Lab>();
    lab->language = languageFromSystemLocale();
    quivela::gui::Trot window(*lab);
    window.showMaximized();
    return QApplication::exec();
}
