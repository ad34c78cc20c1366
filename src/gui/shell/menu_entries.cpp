#include "gui/shell/menu_entries.h"

#include <map>
#include <string_view>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "errors.h"
#include "gui/entry/file_commands.h"
#include "gui/graphs/scale_dialog.h"
#include "gui/help/info_commands.h"
#include "gui/printing/print_size_dialog.h"
#include "gui/shell/application.h"
#include "gui/shell/main_window.h"
#include "gui/shell/pictures.h"
#include "gui/shell/window_host.h"

namespace quivela::gui {

namespace {

template <WindowKind kind>
void open(MainWindow& window)
{
    window.openOrRaise(kind);
}

template <std::uint8_t language>
void speak(MainWindow& window)
{
    window.switchLanguage(language);
}

constexpr auto Submenu = MenuRow::Submenu;
constexpr auto Separator = MenuRow::Separator;
constexpr auto Command = MenuRow::Command;

// In menu order; a submenu's row comes before its items.
constexpr MenuEntry kMenu[] = {
    {Submenu, "File1", nullptr, 0, -1, nullptr},
    {Command, "PrinterSetup1", "File1", 101, -1, [](MainWindow& w) { w.runPrinterSetup(); }},
    {Command, "Stampaltreimpost", "File1", 104, -1, [](MainWindow& w) { runPrintSizeDialog(w, &w); }},
    {Separator, "N6", "File1", 0, -1, nullptr},
    {Command, "Stampa1", "File1", 103, 1, &open<WindowPrintPreview>},
    {Separator, "N1", "File1", 0, -1, nullptr},
    {Submenu, "Lingua1", "File1", 0, -1, nullptr},
    {Command, "Francese1", "Lingua1", 0, 14, &speak<French>},
    {Command, "Inglese1", "Lingua1", 0, 15, &speak<English>},
    {Command, "Italiano1", "Lingua1", 0, 16, &speak<Italian>},
    {Command, "Salvadati1", "File1", 105, 17, [](MainWindow& w) { saveMotionCommand(w, &w); }},
    {Command, "Caricadati1", "File1", 106, 18, [](MainWindow& w) { loadMotionCommand(w, &w); }},
    {Separator, "N2", "File1", 0, -1, nullptr},
    {Command, "Uscita1", "File1", 102, -1, [](MainWindow& w) { w.close(); }},

    {Command, "dati1", nullptr, 0, -1, &open<WindowDataEntry>},
    {Command, "tabelle", nullptr, 300, -1, &open<WindowTables>},
    {Command, "Simulazione1", nullptr, 800, -1, &open<WindowSimulation>},

    {Submenu, "grafici", nullptr, 0, -1, nullptr},
    {Command, "Configurazione1", "grafici", 404, -1, [](MainWindow& w) { runScaleDialog(w, &w); }},
    {Separator, "N3", "grafici", 0, -1, nullptr},
    {Command, "Spaziotempo1", "grafici", 401, -1, &open<WindowPositionGraph>},
    {Separator, "N4", "grafici", 0, -1, nullptr},
    {Command, "Velocittempo2", "grafici", 402, -1, &open<WindowVelocityGraph>},
    {Separator, "N5", "grafici", 0, -1, nullptr},
    {Command, "Accelerazionetempo2", "grafici", 403, -1, &open<WindowAccelerationGraph>},

    {Command, "Conclusioni1", nullptr, 500, -1, &open<WindowConclusions>},
    {Command, "Guida2", nullptr, 600, -1, &open<WindowGuide>},

    {Submenu, "Finestre1", nullptr, 700, -1, nullptr},
    {Command, "Tile1", "Finestre1", 0, 11, [](MainWindow& w) { w.windows().tile(); }},
    {Command, "Cascata1", "Finestre1", 0, 9, [](MainWindow& w) { w.windows().cascade(); }},
    {Command, "Allineaicone1", "Finestre1", 0, -1, [](MainWindow& w) { w.windows().arrangeIcons(); }},
    {Command, "Chiudetutto1", "Finestre1", 0, -1, [](MainWindow& w) { w.closeAll(); }},

    {Submenu, "aiuto", nullptr, 0, -1, nullptr},
    {Command, "Guida1", "aiuto", 0, 12, [](MainWindow& w) { w.openHelp(0); }},
    {Separator, "N9", "aiuto", 0, -1, nullptr},
    {Command, "email1", "aiuto", 0, -1, [](MainWindow& w) { writeToMaker(w, &w); }},
    {Separator, "N8", "aiuto", 0, -1, nullptr},
    {Command, "KWHomepage1", "aiuto", 0, -1, [](MainWindow& w) { openHomePage(w, &w); }},
    {Separator, "N7", "aiuto", 0, -1, nullptr},
    {Command, "Informazioni1", "aiuto", 0, -1, [](MainWindow& w) { showAbout(w, &w); }},
};

} // namespace

std::span<const MenuEntry> menuEntries() { return kMenu; }

void buildMenuBar(MainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("Menuprin"));
    bar->installEventFilter(&window);
    std::map<std::string_view, QMenu*> submenus;
    for (const MenuEntry& entry : kMenu) {
        QWidget* container = bar;
        if (entry.menu != nullptr) {
            const auto found = submenus.find(entry.menu);
            if (found == submenus.end()) {
                throw RangeError(std::string("menu entry ") + entry.name + " before its submenu");
            }
            container = found->second;
        }
        const QString name = QString::fromLatin1(entry.name);
        QAction* item = nullptr;
        switch (entry.row) {
        case MenuRow::Submenu: {
            auto* menu = new QMenu(container);
            menu->setObjectName(name);
            menu->installEventFilter(&window);
            submenus[entry.name] = menu;
            item = menu->menuAction();
            break;
        }
        case MenuRow::Separator:
            item = new QAction(container);
            item->setSeparator(true);
            break;
        case MenuRow::Command:
            item = new QAction(container);
            QObject::connect(item, &QAction::triggered, &window,
                             [&window, run = entry.run] { guarded(&window, [&window, run] { run(window); }); });
            break;
        }
        item->setObjectName(name);
        if (entry.row != MenuRow::Separator) {
            item->setData(entry.helpTopic);
        }
        if (entry.glyph >= 0) {
            item->setIcon(glyphIcon(entry.glyph));
        }
        container->addAction(item);
    }
}

} // namespace quivela::gui
