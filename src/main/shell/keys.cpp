#include "main/shell/keys.h"

namespace qorn {

namespace {

struct ActionRow {
    std::string_view name;
    std::vector<std::string> defaults;
};

ActionRow const& row_of(ShortcutAction action)
{
    static std::map<ShortcutAction, ActionRow> const rows{
        {ShortcutAction::Quick, {"quick", {"Alt+Space", "CommandOrControl+Shift+Space"}}},
        {ShortcutAction::Screen, {"screen", {"Alt+Shift+Space"}}},
        {ShortcutAction::Dictate, {"dictate", {"Alt+Shift+D"}}},
    };
    return rows.at(action);
}

}

std::string_view action_name(ShortcutAction action)
{
    return row_of(action).name;
}

std::optional<ShortcutAction> find_shortcut_action(std::string_view name)
{
    for (auto const action : shortcut_actions) {
        if (action_name(action) == name)
            return action;
    }
    return std::nullopt;
}

std::vector<std::string> default_accelerators(ShortcutAction action)
{
    return row_of(action).defaults;
}

}
