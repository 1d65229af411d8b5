/*
 * Sorts the ids of menu entries: four are carried out here, and the others are translated into an
 * action name and sent to the main page, which also brings its window forward.
 */
#include "main/shell/menu_actions.h"

#include "main/quick/quick_window.h"
#include "main/shell/main_window.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qorn {

namespace {

// Most entries are the main page's to carry out, under the name that it knows them by.
std::optional<std::string_view> app_action_of(std::string_view id)
{
    // These ids double as the page's action names. An id that the page knows by another spelling
    // needs a branch of its own below.
    constexpr std::array same_name{"code", "voice", "search", "studio", "sidebar", "settings", "screenshot"};
    if (id == "new_chat")
        return "new-chat";
    if (id == "chat_window")
        return "chat-window";
    // The view returned still points into the caller's text.
    if (id.starts_with("go-") || std::ranges::find(same_name, id) != same_name.end())
        return id;
    return std::nullopt;
}

}

void handle_menu_event(App& app, std::string_view id)
{
    if (id == "quit")
        app.platform.application.quit();
    else if (id == "toggle")
        toggle_main_window(app);
    else if (id == "quick")
        toggle_quick_window(app);
    else if (id == "screen_ask")
        app.tasks.spawn(ask_about_screen(app));
    else if (auto const action = app_action_of(id))
        send_app_action(app, *action);
}

}
