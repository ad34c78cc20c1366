/*
 * Builds the main menu bar from one table of rows kept in menu order. buildMenuBar walks the table
 * once, top to bottom. It looks up each row's parent submenu in a map filled by earlier Submenu
 * rows, creates the action, tags it with its object name and help topic, and appends it to that
 * container. Command rows connect to the row's plain function pointer, wrapped in guarded, so a
 * command needs nothing beyond the MainWindow it is handed. menuEntries exposes the same table in
 * the same order.
 */
#include "gui/shell/menu_entries.h"

#include <map>
#include <string_view>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "errors.h"
#include "gui/entry/file_commands.h"
#include "gui/exchange/exchange_commands.h"
#include "gui/exercises/exercises_dialog.h"
#include "gui/graphs/scale_dialog.h"
#include "gui/help/info_commands.h"
#include "gui/printing/print_size_dialog.h"
#include "gui/shell/application.h"
#include "gui/shell/main_window.h"
#include "gui/shell/pictures.h"
#include "gui/shell/window_host.h"

namespace quivela::gui {

namespace {

// Turns a window kind into a capture-free function, so that its address fits MenuEntry::run, which
// is a plain function pointer.
template <WindowKind kind>
void open(MainWindow& window)
{
    window.openOrRaise(kind);
}

// The same for a language: each of the three flag commands becomes its own function with the
// language fixed at compile time.
template <std::uint8_t language>
void speak(MainWindow& window)
{
    window.switchLanguage(language);
}

// Short aliases keep each table row on one line. The lambdas in the table capture nothing, which
// is what lets them convert to MenuEntry::run.
constexpr auto Submenu = MenuRow::Submenu;
constexpr auto Separator = MenuRow::Separator;
constexpr auto Command = MenuRow::Command;
using Topic = HelpTopic;

// In menu order; a submenu's row comes before its items.
constexpr MenuEntry kMenu[] = {
    {Submenu, "File1", nullptr, Topic::Contents, {}, nullptr},
    {Command, "PrinterSetup1", "File1", Topic::PrinterSetup, {}, [](MainWindow& w) { w.runPrinterSetup(); }},
    {Command, "Stampaltreimpost", "File1", Topic::PrintSize, {}, [](MainWindow& w) { runPrintSizeDialog(w, &w); }},
    {Separator, "N6", "File1", Topic::Contents, {}, nullptr},
    {Command, "Stampa1", "File1", Topic::Print, Glyph::Print, &open<WindowPrintPreview>},
    {Separator, "N1", "File1", Topic::Contents, {}, nullptr},
    {Submenu, "Lingua1", "File1", Topic::Contents, {}, nullptr},
    {Command, "Francese1", "Lingua1", Topic::Contents, Glyph::FrenchFlag, &speak<French>},
    {Command, "Inglese1", "Lingua1", Topic::Contents, Glyph::EnglishFlag, &speak<English>},
    {Command, "Italiano1", "Lingua1", Topic::Contents, Glyph::ItalianFlag, &speak<Italian>},
    {Command, "Salvadati1", "File1", Topic::SaveMotion, Glyph::Save, [](MainWindow& w) { saveMotionCommand(w, &w); }},
    {Command, "Caricadati1", "File1", Topic::LoadMotion, Glyph::Load, [](MainWindow& w) { loadMotionCommand(w, &w); }},
    {Command, "importData", "File1", Topic::ImportData, {}, [](MainWindow& w) { importDataCommand(w, &w); }},
    {Command, "exportTables", "File1", Topic::ExportTables, {}, [](MainWindow& w) { exportTablesCommand(w, &w); }},
    {Command, "classExercises", "File1", Topic::ClassExercises, {}, [](MainWindow& w) { runExercisesDialog(w, &w); }},
    {Separator, "N2", "File1", Topic::Contents, {}, nullptr},
    {Command, "Uscita1", "File1", Topic::Exit, {}, [](MainWindow& w) { w.close(); }},

    {Command, "dati1", nullptr, Topic::Contents, {}, &open<WindowDataEntry>},
    {Command, "tabelle", nullptr, Topic::Tables, {}, &open<WindowTables>},
    {Command, "Simulazione1", nullptr, Topic::Simulation, {}, &open<WindowSimulation>},

    {Submenu, "grafici", nullptr, Topic::Contents, {}, nullptr},
    {Command, "Configurazione1", "grafici", Topic::ScalesSetup, {}, [](MainWindow& w) { runScaleDialog(w, &w); }},
    {Separator, "N3", "grafici", Topic::Contents, {}, nullptr},
    {Command, "Spaziotempo1", "grafici", Topic::PositionGraph, {}, &open<WindowPositionGraph>},
    {Separator, "N4", "grafici", Topic::Contents, {}, nullptr},
    {Command, "Velocittempo2", "grafici", Topic::VelocityGraph, {}, &open<WindowVelocityGraph>},
    {Separator, "N5", "grafici", Topic::Contents, {}, nullptr},
    {Command, "Accelerazionetempo2", "grafici", Topic::AccelerationGraph, {}, &open<WindowAccelerationGraph>},

    {Command, "Conclusioni1", nullptr, Topic::Conclusions, {}, &open<WindowConclusions>},
    {Command, "Guida2", nullptr, Topic::Guide, {}, &open<WindowGuide>},

    {Submenu, "Finestre1", nullptr, Topic::Windows, {}, nullptr},
    {Command, "Tile1", "Finestre1", Topic::Contents, Glyph::Tile, [](MainWindow& w) { w.windows().tile(); }},
    {Command, "Cascata1", "Finestre1", Topic::Contents, Glyph::Cascade, [](MainWindow& w) { w.windows().cascade(); }},
    {Command, "Allineaicone1", "Finestre1", Topic::Contents, {}, [](MainWindow& w) { w.windows().arrangeIcons(); }},
    {Command, "Chiudetutto1", "Finestre1", Topic::Contents, {}, [](MainWindow& w) { w.closeAll(); }},

    {Submenu, "aiuto", nullptr, Topic::Contents, {}, nullptr},
    {Command, "Guida1", "aiuto", Topic::Contents, Glyph::HelpContents, [](MainWindow& w) { w.openHelp(HelpTopic::Contents); }},
    {Separator, "N9", "aiuto", Topic::Contents, {}, nullptr},
    {Command, "email1", "aiuto", Topic::Contents, {}, [](MainWindow& w) { writeToMaker(w, &w); }},
    {Separator, "N8", "aiuto", Topic::Contents, {}, nullptr},
    {Command, "KWHomepage1", "aiuto", Topic::Contents, {}, [](MainWindow& w) { openHomePage(w, &w); }},
    {Separator, "N7", "aiuto", Topic::Contents, {}, nullptr},
    {Command, "Informazioni1", "aiuto", Topic::Contents, {}, [](MainWindow& w) { showAbout(w, &w); }},
};

} // namespace

// The span covers the whole static table, so the rows keep the order that buildMenuBar used to
// build the bar.
std::span<const MenuEntry> menuEntries() { return kMenu; }

void buildMenuBar(MainWindow& window)
{
    // QMainWindow::menuBar creates an empty bar on first use, so the rows below fill a fresh bar.
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("Menuprin"));
    // The window filters the bar's events, and each submenu's events below, so it can react to
    // keys such as F1 on a highlighted item.
    bar->installEventFilter(&window);
    // The keys are views of the table's string literals, which live for the whole program, so the
    // views never dangle.
    std::map<std::string_view, QMenu*> submenus;
    for (const MenuEntry& entry : kMenu) {
        QWidget* container = bar;
        // A row naming a submenu must come after that submenu's own row. For example, moving
        // "Tile1" above "Finestre1" makes the lookup fail and the build throw.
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
        // The submenu is parented to its container and stored under its name for the rows that
        // follow. Its menuAction is what gets added, which is how "Lingua1" becomes an item inside
        // "File1". A repeated submenu name replaces the map entry, so later rows go to the later
        // menu.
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
            // The function pointer is copied into the lambda. The window is the connection's
            // context, so the connection ends when the window is destroyed.
            item = new QAction(container);
            QObject::connect(item, &QAction::triggered, &window,
                             [&window, run = entry.run] { guarded(&window, [&window, run] { run(window); }); });
            break;
        }
        // Every action gets the row's name, including a submenu's menuAction, so captions keyed by
        // object name can reach submenu titles as well as commands.
        item->setObjectName(name);
        // Separators carry no help topic. Every other action stores its topic as an int in its
        // data for the help lookup.
        if (entry.row != MenuRow::Separator) {
            item->setData(static_cast<int>(entry.helpTopic));
        }
        // Only rows with a glyph get an icon. Separators and most commands leave it empty.
        if (entry.glyph) {
            item->setIcon(glyphIcon(*entry.glyph));
        }
        // Actions are appended in table order, so the order of the rows is the order on screen.
        container->addAction(item);
    }
}

} // namespace quivela::gui
