#pragma once

#include "base/signal.h"
#include "base/subscription.h"
#include "platform/shortcuts.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorn {

// What a system-wide shortcut can do.
enum class ShortcutAction { Quick, Screen, Dictate };

inline constexpr std::array shortcut_actions{ShortcutAction::Quick, ShortcutAction::Screen, ShortcutAction::Dictate};

// As pages and shortcuts.json write it.
std::string_view action_name(ShortcutAction);
std::optional<ShortcutAction> find_shortcut_action(std::string_view name);

// In order of preference, and never empty.
std::vector<std::string> default_accelerators(ShortcutAction);

struct Keys {
    // The texts in force; an empty one is no shortcut. A pause lets the grabs go and keeps these.
    std::map<ShortcutAction, std::string> accelerators;
    std::map<ShortcutAction, Subscription> grabs;

    // The feature behind an action listens here.
    Signal<ShortcutAction, platform::KeyState> used;
};

}
