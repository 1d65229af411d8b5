#pragma once

#include "platform/accelerator.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qorn::platform {

// Entries whose behaviour and keys are the system's own.
enum class MenuRole {
    About,
    HideApplication,
    HideOthers,
    ShowAll,
    Quit,
    CloseWindow,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    FullScreen,
    Minimize,
    Zoom,
};

struct MenuAction {
    std::string id;
    std::string label;
    std::optional<Accelerator> accelerator;
};

struct StandardMenuItem {
    MenuRole role;
    std::string label;
};

struct MenuSeparator {};

using MenuItem = std::variant<MenuAction, StandardMenuItem, MenuSeparator>;

struct Menu {
    std::string label;
    std::vector<MenuItem> items;
};

// Hears the id of a chosen MenuAction, once per click or key press.
using MenuHandler = std::function<void(std::string_view id)>;

}
