#pragma once
// The main menu as one table. Each row is a submenu, a separator or a command:
// its object name (which is also the key of its caption in the core's menu
// captions), the submenu it sits in, its help topic, its glyph and what it does.
// A new command is one row here and its caption in three languages.
#include <optional>
#include <span>

#include "gui/help/help_topic.h"
#include "gui/shell/pictures.h"

namespace quivela::gui {

class MainWindow;

enum class MenuRow { Submenu, Separator, Command };

struct MenuEntry {
    MenuRow row;
    const char* name;
    const char* menu; // the object name of the submenu it sits in; nullptr: the menu bar
    HelpTopic helpTopic;
    std::optional<Glyph> glyph;
    void (*run)(MainWindow& window); // commands only
};

std::span<const MenuEntry> menuEntries();

// Fills the menu bar of `window` from the table; F1 on an item opens its help topic
// through the window's event filter.
void buildMenuBar(MainWindow& window);

} // namespace quivela::gui
