/*
 * Shows a popup menu for a page. The JSON entries become platform items while the command's
 * arguments are read, so popup only gathers them and passes them to the window that made the call.
 * What that window's popup_menu task yields, the id of a choice or nothing, is the command's
 * answer.
 */
#include "runtime/services/services.h"

#include <algorithm>
#include <cmath>

namespace qorn::runtime {

namespace {

struct Entry {
    static Result<Entry> from_json(Json const& value)
    {
        // A bare "-" is a separator; all else is read as an action with "id" and "text".
        if (value == "-")
            return Entry{platform::MenuSeparator{}};
        platform::MenuAction action;
        return read_members(value, "id", action.id, "text", action.label).map([&] { return Entry{action}; });
    }

    platform::MenuItem item;
};

// A point of the page, in its pixels, which come in fractions.
struct Spot {
    static Result<Spot> from_json(Json const& value)
    {
        double x = 0;
        double y = 0;
        // Far outside any screen, yet each still a whole number.
        auto const whole = [](double coordinate) {
            // Clamped before the cast, so that the result fits an int: 12.5 becomes 13 and 3e9
            // becomes 100000.
            return static_cast<int>(std::lround(std::clamp(coordinate, -1e5, 1e5)));
        };
        return read_members(value, "x", x, "y", y).map([&] { return Spot{{whole(x), whole(y)}}; });
    }

    platform::Point point;
};

Task<std::optional<std::string>> popup(
    Services& services, Caller const& caller, std::vector<Entry> const& entries, std::optional<Spot> const& at)
{
    std::vector<platform::MenuItem> items;
    items.reserve(entries.size());
    for (auto const& entry : entries)
        items.push_back(entry.item);
    auto const point = at ? std::optional(at->point) : std::nullopt;
    return calling_window(services, caller).popup_menu(std::move(items), point);
}

}

void add_menu_commands(Commands& commands, Services& services)
{
    commands.add("plugin:menu|popup", popup, services, {"items", "at"});
}

}
