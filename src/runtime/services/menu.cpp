#include "runtime/services/services.h"

namespace qorn::runtime {

namespace {

struct Entry {
    static Result<Entry> from_json(Json const& value)
    {
        if (value == "-")
            return Entry{platform::MenuSeparator{}};
        platform::MenuAction action;
        return read_members(value, "id", action.id, "text", action.label).map([&] { return Entry{action}; });
    }

    platform::MenuItem item;
};

Task<std::optional<std::string>> popup(Services& services, Caller const& caller, std::vector<Entry> const& entries)
{
    std::vector<platform::MenuItem> items;
    items.reserve(entries.size());
    for (auto const& entry : entries)
        items.push_back(entry.item);
    return calling_window(services, caller).popup_menu(std::move(items));
}

}

void add_menu_commands(Commands& commands, Services& services)
{
    commands.add("plugin:menu|popup", popup, services, {"items"});
}

}
