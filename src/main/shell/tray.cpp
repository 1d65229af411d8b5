/*
 * Shows the tray icon with its menu and passes the id of a chosen entry to handle_menu_event.
 */
#include "main/shell/tray.h"

#include "main/shell/menu_actions.h"
#include "main/shell/shortcuts.h"
#include "runtime/resources.h"

#include <fmt/core.h>

namespace qorn {

namespace {

using platform::MenuAction;
using platform::MenuSeparator;

constexpr std::string_view default_quick_label = "Быстрый вопрос";

// With the shortcut "Ctrl+K" the label ends in "(Ctrl+K)"; without one there are no empty
// brackets.
std::string tray_quick_label(std::string_view shortcut)
{
    return shortcut.empty() ? std::string(default_quick_label) : fmt::format("{} ({})", default_quick_label, shortcut);
}

// The ids must be ones that handle_menu_event knows, or the entry does nothing when chosen.
std::vector<platform::MenuItem> tray_menu(std::string_view quick_shortcut)
{
    return {
        MenuAction{"toggle", "Показать / скрыть Тевло"},
        MenuAction{"new_chat", "Новый чат"},
        MenuAction{"quick", tray_quick_label(quick_shortcut)},
        MenuAction{"screen_ask", "Спросить про экран"},
        MenuAction{"screenshot", "Снимок экрана в чат"},
        MenuSeparator{},
        MenuAction{"studio", "Студия"},
        MenuAction{"code", "Код"},
        MenuSeparator{},
        MenuAction{"settings", "Настройки…"},
        MenuAction{"quit", "Выход"},
    };
}

}

// The shortcut's text is read once, as the menu is built, so the shortcuts must be registered
// before. Later changes arrive through relabel_tray_quick_item.
Result<void> show_tray(App& app)
{
    return app.platform.tray.show({
        .id = "tray",
        .tooltip = "Тевло",
        .icon_png = runtime::resource("icons/tray.png"),
        .items = tray_menu(quick_shortcut_text(app)),
        .on_chosen = [&app](std::string_view id) { handle_menu_event(app, id); },
    });
}

// The id has to match the quick entry in tray_menu.
void relabel_tray_quick_item(App& app)
{
    app.platform.tray.set_item_label("quick", tray_quick_label(quick_shortcut_text(app)));
}

}
