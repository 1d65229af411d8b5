#include "main/shell/tray_hint.h"

#include "main/paths.h"
#include "main/shell/shortcuts.h"

#include <fmt/core.h>

namespace qorn {

namespace {

std::string tray_hint_body(std::string_view quick_shortcut)
{
    if (quick_shortcut.empty())
        return "Значок Тевло - в строке меню. Выйти - через его меню.";
    return fmt::format("Значок Тевло - в строке меню, быстрый вопрос - {}. Выйти - через меню значка.", quick_shortcut);
}

}

void show_tray_hint_once(App& app)
{
    auto const marker = tray_hint_file_path(app);
    // Without a folder to remember it in, the hint would come at every close.
    if (std::error_code ignored; !marker || exists(*marker, ignored))
        return;
    // If this fails, the hint merely comes again.
    write_private_file(*marker, "1");
    app.platform.notifications.show(
        {.title = "Тевло работает в фоне", .body = tray_hint_body(quick_shortcut_text(app))});
}

}
